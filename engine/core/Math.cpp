/*
 * Builds a transform matrix from position, Euler degrees and scale, and inverts a general 4x4
 * matrix. TRS takes its cosines and sines from CosSinDegrees, so quarter turns enter as exact
 * zeros and ones. Both methods start their result as a default Mat4, the identity, and rely on
 * that for elements they leave unwritten.
 */
#include "engine/core/Math.h"

namespace engine {

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
  float cx, sx, cy, sy, cz, sz;
  CosSinDegrees(e.x, cx, sx);
  CosSinDegrees(e.y, cy, sy);
  CosSinDegrees(e.z, cz, sz);
  // R = Ry * Rx * Rz
  float r[3][3];
  r[0][0] = cy * cz + sy * sx * sz;
  r[0][1] = -cy * sz + sy * sx * cz;
  r[0][2] = sy * cx;
  r[1][0] = cx * sz;
  r[1][1] = cx * cz;
  r[1][2] = -sx;
  r[2][0] = -sy * cz + cy * sx * sz;
  r[2][1] = sy * sz + cy * sx * cz;
  r[2][2] = cy * cx;
  Mat4 out;
  for (int row = 0; row < 3; ++row) {
    // Scale multiplies whole columns, so it acts before the rotation. With e = (0, 0, 90) and s =
    // (2, 1, 1), column 0 becomes (0, 2, 0): the local x axis points along y at twice its length.
    out.At(row, 0) = r[row][0] * s.x;
    out.At(row, 1) = r[row][1] * s.y;
    out.At(row, 2) = r[row][2] * s.z;
  }
  // The translation fills the last column; the bottom row stays 0, 0, 0, 1 from the default
  // matrix.
  out.At(0, 3) = t.x;
  out.At(1, 3) = t.y;
  out.At(2, 3) = t.z;
  return out;
}

Mat4 Mat4::Inverse() const {
  const float* a = m;
  float inv[16];
  // inv collects the signed 3x3 minors already transposed (the adjugate), so only a division by
  // the determinant remains.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
           a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
           a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
           a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
           a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
            a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] +
           a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
           a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
            a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
            a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
           a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] +
           a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] -
            a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] +
            a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Row 0 of the adjugate times column 0 of the matrix gives the determinant, reusing minors made
  // above.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Mat4 out;
  // The limit is absolute: a uniform scale of 0.00005 has a determinant near 1.25e-13 and so gives
  // the identity.
  if (std::fabs(det) < 1e-12f) return out;
  det = 1.0f / det;
  for (int i = 0; i < 16; ++i) out.m[i] = inv[i] * det;
  return out;
}

}  // namespace engine
