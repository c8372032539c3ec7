#include "tools/brenk_pm/validate/ImageDecoding.hpp"

// Both libraries stop on an error by a long jump: the functions that call them set the jump
// point and hold nothing with a destructor between it and the libraries' calls.
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include "icon_rules/IconLimits.hpp"

namespace brenk::validate {

namespace {

std::string SizeText(const valkor::icons::ImageSize& size) {
    return std::to_string(size.width) + " × " + std::to_string(size.height);
}

// What libpng reported while decoding one file.
struct PngRead {
    std::string_view bytes;
    std::size_t at = 0;
    bool truncated = false;
    std::string error;         // the message that stopped it
    std::string inflateFault;  // a warning that the data does not fit the header
    png_bytep row = nullptr;
};

// The messages by which libpng tells that the compressed data is not the header's image.
bool IsInflateMessage(std::string_view message) {
    for (const std::string_view part : {"compressed data", "compression data", "image data",
                                        "Too many IDATs", "ADLER32", "Decompression error"}) {
        if (message.find(part) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

void PngError(png_structp png, png_const_charp message) {
    auto& read = *static_cast<PngRead*>(png_get_error_ptr(png));
    if (read.error.empty()) {
        read.error = message;
    }
    png_longjmp(png, 1);
}

void PngWarning(png_structp png, png_const_charp message) {
    auto& read = *static_cast<PngRead*>(png_get_error_ptr(png));
    if (read.inflateFault.empty() && IsInflateMessage(message)) {
        read.inflateFault = message;
    }
}

void PngBytes(png_structp png, png_bytep into, png_size_t count) {
    auto& read = *static_cast<PngRead*>(png_get_io_ptr(png));
    if (count > read.bytes.size() - read.at) {
        read.truncated = true;
        png_error(png, "the file ends");
    }
    read.bytes.copy(reinterpret_cast<char*>(into), count, read.at);
    read.at += count;
}

// Decodes every row and the chunks after them up to IEND; false when libpng stopped.
bool DecodePng(PngRead& read) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, PngError, PngWarning);
    if (png == nullptr) {
        read.error = "no memory to decode it";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        read.error = "no memory to decode it";
        return false;
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_free(png, read.row);
        read.row = nullptr;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &read, PngBytes);
    png_set_user_limits(png, valkor::icons::MaxSide, valkor::icons::MaxSide);
    png_read_info(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    read.row = static_cast<png_bytep>(png_malloc(png, png_get_rowbytes(png, info)));
    const png_uint_32 height = png_get_image_height(png, info);
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, read.row, nullptr);
        }
    }
    png_read_end(png, nullptr);
    png_free(png, read.row);
    read.row = nullptr;
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

std::string ChecksumFault(std::string_view message) {
    // libpng names the chunk before a colon: "IDAT: CRC error".
    if (message.find(':') == 4) {
        return "the checksum of its " + std::string(message.substr(0, 4)) + " chunk is wrong";
    }
    return "the checksum of one of its chunks is wrong";
}

std::optional<std::string> PngFault(std::string_view bytes,
                                    const std::optional<valkor::icons::ImageSize>& header) {
    if (!bytes.starts_with(valkor::icons::PngSignature)) {
        return "it does not begin with the PNG signature";
    }
    PngRead read;
    read.bytes = bytes;
    const bool decoded = DecodePng(read);
    if (read.truncated) {
        return std::string(header ? "it ends before its IEND chunk" : "it has no IHDR chunk");
    }
    const std::string& message = read.error.empty() ? read.inflateFault : read.error;
    if (decoded && read.inflateFault.empty()) {
        return std::nullopt;
    }
    if (message.find("CRC error") != std::string::npos) {
        return ChecksumFault(message);
    }
    if (message.find("Missing IHDR") != std::string::npos || !header) {
        return std::string("its first chunk is not a header (IHDR)");
    }
    if (IsInflateMessage(message)) {
        return "its compressed image data does not inflate to the " + SizeText(*header) +
               " pixels its header gives (" + message + ")";
    }
    return "libpng does not decode it: " + message;
}

// What libjpeg reported while decoding one file.
struct JpegRead {
    jpeg_error_mgr manager{};
    // Here rather than in the decoding function's frame, so that what the library changed in it
    // is still there after the jump.
    jpeg_decompress_struct jpeg{};
    std::jmp_buf jump{};
    bool ended = false;                           // the data ended before the end marker
    bool scanning = false;                        // past the segments before the first scan
    bool corruptInScan = false;                   // where the first damage was
    std::array<char, JMSG_LENGTH_MAX> corrupt{};  // the first warning of damaged data
    std::array<char, JMSG_LENGTH_MAX> error{};    // the message that stopped it
    int errorCode = 0;
};

JpegRead& ReadOf(j_common_ptr jpeg) {
    // The error manager is the first member, so its address is the whole record's.
    return *reinterpret_cast<JpegRead*>(jpeg->err);
}

void JpegError(j_common_ptr jpeg) {
    JpegRead& read = ReadOf(jpeg);
    read.errorCode = jpeg->err->msg_code;
    jpeg->err->format_message(jpeg, read.error.data());
    std::longjmp(read.jump, 1);
}

void JpegMessage(j_common_ptr jpeg, int level) {
    if (level >= 0) {
        return;  // traces
    }
    JpegRead& read = ReadOf(jpeg);
    switch (jpeg->err->msg_code) {
        case JWRN_JPEG_EOF:
            read.ended = true;
            break;
        case JWRN_EXTRANEOUS_DATA:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_NOT_SEQUENTIAL:
            if (read.corrupt[0] == '\0') {
                jpeg->err->format_message(jpeg, read.corrupt.data());
                read.corruptInScan = read.scanning;
            }
            break;
        default:
            break;  // what a decoder passes over
    }
}

// Decodes every scanline up to the end marker; false when libjpeg stopped.
bool DecodeJpeg(std::string_view bytes, JpegRead& read) {
    jpeg_decompress_struct& jpeg = read.jpeg;
    jpeg.err = jpeg_std_error(&read.manager);
    read.manager.error_exit = JpegError;
    read.manager.emit_message = JpegMessage;
    if (setjmp(read.jump) != 0) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&jpeg, TRUE);
    read.scanning = true;
    // The coded data is read in full either way; the pixels need not be exact.
    jpeg.dct_method = JDCT_IFAST;
    jpeg.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&jpeg);
    JSAMPARRAY row = jpeg.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&jpeg), JPOOL_IMAGE,
                                            jpeg.output_width * jpeg.output_components, 1);
    while (jpeg.output_scanline < jpeg.output_height) {
        jpeg_read_scanlines(&jpeg, row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return true;
}

std::optional<std::string> JpegFault(std::string_view bytes,
                                     const std::optional<valkor::icons::ImageSize>& header) {
    if (bytes.size() < 4 || !bytes.starts_with(valkor::icons::JpegStart)) {
        return std::string("it does not begin with the JPEG start marker");
    }
    JpegRead read;
    const bool decoded = DecodeJpeg(bytes, read);
    if (read.ended) {
        return std::string("it ends before its end marker");
    }
    if (!decoded && (read.errorCode == JERR_NO_IMAGE || read.errorCode == JERR_SOF_NO_SOS)) {
        return std::string(header ? "it ends before its first scan"
                                  : "it ends before its frame header");
    }
    if (!decoded) {
        return "libjpeg does not decode it: " + std::string(read.error.data());
    }
    if (read.corrupt[0] != '\0') {
        return (read.corruptInScan ? "its scan does not decode: " : "its segments are damaged: ") +
               std::string(read.corrupt.data());
    }
    return std::nullopt;
}

}  // namespace

const char* FormatWords(ImageFormat format) {
    switch (format) {
        case ImageFormat::Png:
            return "PNG";
        case ImageFormat::Jpeg:
            return "JPEG";
        case ImageFormat::ByContent:
            return "an image";
    }
    return "an image";
}

std::optional<std::string> ImageFault(std::string_view bytes, ImageFormat format) {
    if (bytes.empty()) {
        return std::string("it is empty");
    }
    if (format == ImageFormat::ByContent) {
        if (bytes.starts_with(valkor::icons::PngSignature)) {
            format = ImageFormat::Png;
        } else if (bytes.starts_with(valkor::icons::JpegStart)) {
            format = ImageFormat::Jpeg;
        } else if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a") ||
                   (bytes.starts_with("BM") && bytes.size() >= 26)) {
            return std::nullopt;
        } else {
            return std::string("it is no image the host's image library reads");
        }
    }
    const std::optional<valkor::icons::ImageSize> header =
        valkor::icons::ReadImageSize(bytes, format);
    if (header && valkor::icons::IsTooLargeToShow(*header)) {
        return "its header gives " + SizeText(*header) + " pixels, more than an icon may have";
    }
    return format == ImageFormat::Png ? PngFault(bytes, header) : JpegFault(bytes, header);
}

}  // namespace brenk::validate
