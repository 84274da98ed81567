// The one decoding of pictures from project files and from the controller:
// a picture whose header claims more pixels than the image library decodes
// is never decoded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Pictures whose header claims more pixels are listed, never decoded.
constexpr qint64 k_zt_max_decoded_pixels = 100000000;

// Whether the header of a picture's bytes claims more pixels than
// k_zt_max_decoded_pixels; header_size (when given) receives what it claims
// (0 x 0 when it claims nothing).
bool zt_picture_too_large(const QByteArray &bytes, QSize *header_size = nullptr);
// The picture of a file's bytes (format from its content), or a null image
// when it cannot be decoded or is too large to; header_size as above, or the
// decoded size when the header claims none; too_large set when refused for
// its size.
QImage zt_decode_picture(const QByteArray &bytes, QSize *header_size = nullptr, bool *too_large = nullptr);
// A camera picture the controller sent, as zt_decode_picture; one refused
// for its size is said in a trace line naming the camera.
QImage zt_decode_camera_picture(const QByteArray &bytes, const QByteArray &camera, bool *too_large);
