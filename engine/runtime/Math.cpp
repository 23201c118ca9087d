/*
 * Builds unit quaternions from angles in degrees, turns them into column-major affine matrices and
 * takes both apart again. Euler multiplies three AngleAxis turns and ToEuler undoes exactly that
 * order, so the two must change together. TRS bakes rotated, scaled axes and a position into one
 * matrix, the matrix product chains such matrices, and Inverse leads back.
 */
#include "engine/runtime/Math.h"

namespace engine {

// The axis may have any usable length because it is normalized first. 90 degrees about z gives
// roughly (0, 0, 0.707, 0.707).
Quat Quat::AngleAxis(float deg, Vec3 axis) {
    Vec3 a = axis.Normalized();
    float h = deg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::Euler(Vec3 deg) {
    // Rotation order: z first, then x, then y (q = qy * qx * qz).
    return AngleAxis(deg.y, {0, 1, 0}) * AngleAxis(deg.x, {1, 0, 0}) * AngleAxis(deg.z, {0, 0, 1});
}

// The product applies o first and this rotation second, which is why Euler lists the z turn last.
Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates without building a matrix. This holds for unit quaternions only; other lengths distort
// the result.
Vec3 Quat::Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

namespace {
// Maps -90 to 270 and 725 to 5. Anything within 1e-4 below 360 becomes 0, so rounding around a
// zero angle does not show up as 359.9999.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}
}  // namespace

Vec3 Quat::ToEuler() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin would return NaN.
    sinX = std::max(-1.0f, std::min(1.0f, sinX));
    float ex, ey, ez;
    ex = std::asin(sinX);
    // Close to x = 90 or -90 degrees the y and z turns share one axis and only their combination
    // is known, so the other branch sets z to 0 and lets y carry all of it.
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    Vec3 cx = r.Rotate({1, 0, 0}) * s.x;
    Vec3 cy = r.Rotate({0, 1, 0}) * s.y;
    Vec3 cz = r.Rotate({0, 0, 1}) * s.z;
    float v[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    std::copy(v, v + 16, out.m);
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            // Column c of the result is this matrix applied to column c of o, so o acts first on a
            // point.
            for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 r;
    // A flattened matrix, such as one with a zero scale, has no inverse; the caller gets the
    // identity.
    if (std::fabs(det) < 1e-12f) return r;
    float inv = 1.0f / det;
    float n[9] = {(e * i - f * h) * inv, (c * h - b * i) * inv, (b * f - c * e) * inv,
                  (f * g - d * i) * inv, (a * i - c * g) * inv, (c * d - a * f) * inv,
                  (d * h - e * g) * inv, (b * g - a * h) * inv, (a * e - b * d) * inv};
    // n is row-major; store column-major.
    r.m[0] = n[0]; r.m[4] = n[1]; r.m[8] = n[2];
    r.m[1] = n[3]; r.m[5] = n[4]; r.m[9] = n[5];
    r.m[2] = n[6]; r.m[6] = n[7]; r.m[10] = n[8];
    Vec3 t = Translation();
    // The new translation is the inverted 3x3 part applied to the old one and negated, so that
    // part has to be filled in before this.
    r.m[12] = -(r.m[0] * t.x + r.m[4] * t.y + r.m[8] * t.z);
    r.m[13] = -(r.m[1] * t.x + r.m[5] * t.y + r.m[9] * t.z);
    r.m[14] = -(r.m[2] * t.x + r.m[6] * t.y + r.m[10] * t.z);
    return r;
}

}  // namespace engine
