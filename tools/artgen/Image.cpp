/*
 * Owns a cairo surface with its context and turns the pixels into a PNG through libpng. Saving
 * first checks whether any pixel is see-through, then converts the rows to RGB or RGBA and encodes
 * them, with every failure reported as false plus a reason. ScaledCover draws through the target's
 * context, while Greyed edits the surface's memory directly and so has to tell cairo before and
 * after.
 */
#include "tools/artgen/Image.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tools/artgen/Paint.h"

namespace artgen {

// Members are initialised in the order they are declared, so surface_ has to stay ahead of cr_,
// which is created from it.
Image::Image(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Image::~Image() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

// Cairo keeps premultiplied native-endian ARGB words; PNG wants straight RGBA bytes.
std::vector<uint8_t> StraightRows(cairo_surface_t* surface, int width, int height, bool withAlpha) {
    // Pending drawing has to reach the memory before it is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int channels = withAlpha ? 4 : 3;
    std::vector<uint8_t> out(size_t(width) * size_t(height) * size_t(channels));
    size_t o = 0;
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which may be more than width * 4, so each row start is
        // computed from the stride.
        const unsigned char* row = data + size_t(y) * size_t(stride);
        for (int x = 0; x < width; ++x) {
            uint32_t p;
            std::memcpy(&p, row + size_t(x) * 4, 4);
            const uint32_t a = p >> 24;
            uint32_t c[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
            // Undoes the premultiplication, rounding to nearest: a stored 64 at alpha 128 gives
            // (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by
            // zero, so it becomes black.
            for (uint32_t& v : c) v = a == 0 ? 0 : (v * 255 + a / 2) / a;
            out[o++] = uint8_t(c[0]);
            out[o++] = uint8_t(c[1]);
            out[o++] = uint8_t(c[2]);
            if (withAlpha) out[o++] = uint8_t(a);
        }
    }
    return out;
}

bool Opaque(cairo_surface_t* surface, int width, int height) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p;
            std::memcpy(&p, data + size_t(y) * size_t(stride) + size_t(x) * 4, 4);
            // One pixel short of full alpha settles it, and the file then needs an alpha channel.
            if ((p >> 24) != 0xFF) return false;
        }
    return true;
}

void PngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    // libpng requires an error handler not to return; this jumps to the setjmp in WriteRows.
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Kept apart from SavePng so no C++ object with a destructor lives across the setjmp.
bool WriteRows(std::FILE* file, const std::vector<uint8_t>& pixels, int width, int height, bool withAlpha,
               std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // An encoder error in any call below comes back here with a non-zero value. Both structs are
    // freed, and the file stays open for SavePng to close.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t rowBytes = size_t(width) * (withAlpha ? 4 : 3);
    for (int y = 0; y < height; ++y) png_write_row(png, pixels.data() + size_t(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool Image::SavePng(const std::string& path, std::string& error) const {
    const bool withAlpha = !Opaque(surface_, width_, height_);
    const std::vector<uint8_t> pixels = StraightRows(surface_, width_, height_, withAlpha);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::string("cannot open for writing: ") + std::strerror(errno);
        return false;
    }
    // Stands as the reason when WriteRows fails without PngError having supplied one.
    std::string pngError = "PNG encoder failed";
    bool ok = WriteRows(file, pixels, width_, height_, withAlpha, pngError);
    // Closing flushes the last buffered bytes, so a full disk may only show up here. fclose comes
    // first in the condition so that it runs on failure too, and an earlier encoder message is
    // kept.
    if (std::fclose(file) != 0 && ok) {
        pngError = std::string("cannot finish writing: ") + std::strerror(errno);
        ok = false;
    }
    if (!ok) error = pngError;
    return ok;
}

void ScaledCover(const Image& from, Image& to, double cornerRadius) {
    cairo_t* cr = to.cr();
    cairo_save(cr);
    // The larger ratio covers both sides. From 100 x 100 to 200 x 100 it is 2, and the shift below
    // becomes (100 - 200) / 2 = -50 vertically.
    double s = std::max(double(to.width()) / from.width(), double(to.height()) / from.height());
    RoundedRect(cr, 0, 0, to.width(), to.height(), cornerRadius);
    // Clipping before the scale keeps cornerRadius in target pixels; the restore at the end lifts
    // both.
    cairo_clip(cr);
    cairo_translate(cr, (to.width() - from.width() * s) / 2, (to.height() - from.height() * s) / 2);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, from.surface(), 0, 0);
    // The filter belongs to the pattern that setting the source has just created, so it cannot be
    // set earlier.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Greyed(Image& img, int percent) {
    cairo_surface_flush(img.surface());
    unsigned char* data = cairo_image_surface_get_data(img.surface());
    int stride = cairo_image_surface_get_stride(img.surface());
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < img.width(); ++x) {
            uint32_t p = row[x];
            // The weights below add up to 100, so 200, 100, 50 gives 12450 / 100 = 124, and 62 at
            // 50 percent. The bound against alpha holds for percent from 0 to 100.
            uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Premultiplied stays in range: the luminance never exceeds alpha.
            uint32_t l = (r * 30 + g * 59 + b * 11) / 100 * uint32_t(percent) / 100;
            row[x] = (a << 24) | (l << 16) | (l << 8) | l;
        }
    }
    // Tells cairo the memory changed behind its back, so that later drawing from this surface uses
    // the new pixels.
    cairo_surface_mark_dirty(img.surface());
}

}  // namespace artgen
