#include "platform/Jpeg.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {

const char* const TitlePicturePath = ":/assets/title.jpg";
const char* const IconPath = ":/assets/zorvel.png";

// libjpeg reports a fatal error by calling error_exit, which by default ends
// the process; ours jumps back to the decoder with the message kept.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

void ErrorExit(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings and trace messages are not printed. Data that ends before the image
// does is only a warning to libjpeg (it pads with grey); a half picture is no
// use to us, so it is remembered and turned into an error.
void EmitMessage(j_common_ptr info, int level)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0) {
        if (info->err->msg_code == JWRN_JPEG_EOF && !manager->truncated) {
            manager->truncated = true;
            (*info->err->format_message)(info, manager->message);
        }
        info->err->num_warnings++;
    }
}

void OutputMessage(j_common_ptr) {}

// Everything between setjmp and a possible longjmp lives in this function with
// trivial locals only, so the jump skips no destructor; the image is written
// through the pointer the caller owns.
bool DecodeInto(jpeg_decompress_struct* cinfo, ErrorManager* manager, const QByteArray& data,
                QImage* image)
{
    if (setjmp(manager->jump))
        return false;

    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(cinfo, TRUE);

    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(cinfo);

    const int width = static_cast<int>(cinfo->output_width);
    const int height = static_cast<int>(cinfo->output_height);
    *image = QImage(width, height, QImage::Format_RGB32);
    if (image->isNull()) {
        std::snprintf(manager->message, sizeof manager->message,
                      "Billedet er for stort (%d x %d punkter).", width, height);
        return false;
    }

    const int components = cinfo->output_components;
    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->output_width * components, 1);
    while (cinfo->output_scanline < cinfo->output_height) {
        const int y = static_cast<int>(cinfo->output_scanline);
        jpeg_read_scanlines(cinfo, row, 1);
        if (manager->truncated)
            return false;
        auto* out = reinterpret_cast<QRgb*>(image->scanLine(y));
        const JSAMPLE* in = row[0];
        for (int x = 0; x < width; ++x, in += components) {
            if (cmyk) {
                // Adobe writes CMYK inverted: 255 means no ink.
                const int k = in[3];
                out[x] = qRgb(in[0] * k / 255, in[1] * k / 255, in[2] * k / 255);
            } else {
                out[x] = qRgb(in[0], in[1], in[2]);
            }
        }
    }
    jpeg_finish_decompress(cinfo);
    return !manager->truncated;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, QString* error)
{
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("Billedet er tomt: der er ingen JPEG-data.");
        return QImage();
    }

    jpeg_decompress_struct cinfo;
    ErrorManager manager;
    cinfo.err = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = ErrorExit;
    manager.pub.emit_message = EmitMessage;
    manager.pub.output_message = OutputMessage;
    manager.message[0] = '\0';
    manager.truncated = false;

    QImage image;
    const bool ok = DecodeInto(&cinfo, &manager, data, &image);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        if (error)
            *error = QStringLiteral("JPEG-billedet kan ikke læses: ") + QString::fromLocal8Bit(manager.message);
        return QImage();
    }
    if (error)
        error->clear();
    return image;
}

QImage LoadTitlePicture()
{
    QFile file(QString::fromLatin1(TitlePicturePath));
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return DecodeJpeg(file.readAll());
}

QIcon ProgramIcon() { return QIcon(QString::fromLatin1(IconPath)); }
