/*
 * Reads a picture's size from its header through QImageReader before any pixel is decoded, and
 * decodes only while that size stays within k_zt_max_decoded_pixels. The header test and the full
 * decoding share one limit check; the camera variant runs through the full decoding and adds a
 * trace line on refusal.
 */
#include "gui/framework/zt_bounded_picture.h"

#include <QBuffer>
#include <QImageReader>

#include "tarno_valis_common/zt_trace.h"

namespace {

constexpr unsigned k_camera_trace_module = 18;

bool claims_too_much(const QSize &claimed)
{
    // Widened to 64 bits before multiplying: 70000 x 70000 is 4.9 billion, more than an int holds.
    // A header without a size passes.
    return claimed.isValid() && qint64(claimed.width()) * qint64(claimed.height()) > k_zt_max_decoded_pixels;
}

} // namespace

bool zt_picture_too_large(const QByteArray &bytes, QSize *header_size)
{
    if (header_size)
        *header_size = QSize(0, 0);
    if (bytes.isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize claimed = reader.size();
    if (claimed.isValid() && header_size)
        *header_size = claimed;
    return claims_too_much(claimed);
}

QImage zt_decode_picture(const QByteArray &bytes, QSize *header_size, bool *too_large)
{
    if (header_size)
        *header_size = QSize(0, 0);
    if (too_large)
        *too_large = false;
    if (bytes.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize claimed = reader.size();
    if (claimed.isValid()) {
        if (header_size)
            *header_size = claimed;
        if (claims_too_much(claimed)) {
            if (too_large)
                *too_large = true;
            return QImage();
        }
    }
    const QImage image = reader.read();
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return QImage();
    // The decoded size replaces the claimed one, so a format without a size in its header reports
    // one too.
    if (header_size)
        *header_size = image.size();
    return image;
}

QImage zt_decode_camera_picture(const QByteArray &bytes, const QByteArray &camera, bool *too_large)
{
    QSize claimed;
    const QImage image = zt_decode_picture(bytes, &claimed, too_large);
    // too_large must not be null here, unlike in zt_decode_picture.
    if (*too_large)
        TRACE(1, k_camera_trace_module, "CAMERA IMAGE %s: %dx%d PIXELS, MORE THAN %lld DECODED: LEFT OUT\n",
              camera.constData(), claimed.width(), claimed.height(), k_zt_max_decoded_pixels);
    return image;
}
