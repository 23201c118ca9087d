#pragma once
// A cairo ARGB32 picture with its drawing context, saved as PNG at zlib level 9.
#include <cairo.h>

#include <string>

namespace artgen {

class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Opaque pictures are written as RGB, others as RGBA with straight alpha. False with a reason.
    bool SavePng(const std::string& path, std::string& error) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Draws from over the whole of to, scaled to cover it (centred, the overflow cut), inside a rounded
// rectangle of cornerRadius px.
void ScaledCover(const Image& from, Image& to, double cornerRadius);
// Grey in place, each pixel's luminance times percent / 100 (100 keeps the brightness).
void Greyed(Image& img, int percent);

}  // namespace artgen
