// The wrapper round libpng.
#include <png.h>

#include <array>
#include <csetjmp>
#include <ctime>

#include "export/Codecs.h"
#include "win/Handles.h"

namespace qg {
namespace {

constexpr int kBitsPerSample = 8;
constexpr png_byte kOpaque = 0xFF;

class PngWriter : Pinned {
public:
    ~PngWriter() { png_destroy_write_struct(&m_codec, &m_info); }

    // An error jumps back into this function, so nothing that it calls may need a destructor to run.
    bool Write(const Dib& dib, const PngOptions& options) {
        if (setjmp(m_onError)) {
            return false;
        }
        Open();
        Describe(dib, options);
        WriteRows(dib);
        return true;
    }

    Bytes TakeFile() { return std::move(m_file); }

private:
    static PngWriter& Of(png_structp codec) { return *static_cast<PngWriter*>(png_get_error_ptr(codec)); }

    [[noreturn]] void Fail() { std::longjmp(m_onError, 1); }

    void Append(const png_byte* bytes, std::size_t count) {
        if (!Guarded([&] { m_file.insert(m_file.end(), bytes, bytes + count); })) {
            Fail();
        }
    }

    void Open() {
        m_codec = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        m_info = png_create_info_struct(m_codec);
        if (!m_info) {
            Fail();
        }
        png_set_error_fn(
            m_codec, this, [](png_structp codec, const char*) { Of(codec).Fail(); },
            [](png_structp, const char*) {});
        png_set_write_fn(
            m_codec, this,
            [](png_structp codec, png_byte* bytes, std::size_t count) { Of(codec).Append(bytes, count); },
            [](png_structp) {});
    }

    void Describe(const Dib& dib, const PngOptions& options) {
        png_set_IHDR(m_codec, m_info, dib.size.width, dib.size.height, kBitsPerSample,
                     dib.palette.empty() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE,
                     options.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (!dib.palette.empty()) {
            DescribePalette(dib.palette, options.transparentColor);
        } else if (const auto& color = options.transparentColor) {
            const png_color_16 key{
                .red = GetRValue(*color), .green = GetGValue(*color), .blue = GetBValue(*color)};
            png_set_tRNS(m_codec, m_info, nullptr, 0, &key);
        }

        const png_text software{.compression = PNG_TEXT_COMPRESSION_NONE,
                                .key = const_cast<char*>("Software"),
                                .text = const_cast<char*>(kImageSoftware)};
        png_set_text(m_codec, m_info, &software, 1);
        png_time now{};
        png_convert_from_time_t(&now, std::time(nullptr));
        png_set_tIME(m_codec, m_info, &now);
    }

    void DescribePalette(std::span<const RGBQUAD> palette, std::optional<COLORREF> transparentColor) {
        std::array<png_color, PNG_MAX_PALETTE_LENGTH> colors{};
        std::array<png_byte, PNG_MAX_PALETTE_LENGTH> opacities{};
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const RGBQUAD& entry = palette[i];
            colors[i] = {entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
            opacities[i] = transparentColor == RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue) ? 0 : kOpaque;
        }
        png_set_PLTE(m_codec, m_info, colors.data(), Saturate(palette.size()));
        if (transparentColor) {
            png_set_tRNS(m_codec, m_info, opacities.data(), Saturate(palette.size()), nullptr);
        }
    }

    void WriteRows(const Dib& dib) {
        png_write_info(m_codec, m_info);
        png_set_bgr(m_codec);
        for (int passes = png_set_interlace_handling(m_codec); passes > 0; --passes) {
            for (int y = 0; y < dib.size.height; ++y) {
                png_write_row(m_codec, dib.Row(y));
            }
        }
        png_write_end(m_codec, m_info);
    }

    png_structp m_codec = nullptr;
    png_infop m_info = nullptr;
    std::jmp_buf m_onError;
    Bytes m_file;
};

}  // namespace

std::optional<Bytes> EncodePng(const Dib& dib, const PngOptions& options) {
    PngWriter writer;
    return writer.Write(dib, options) ? std::optional(writer.TakeFile()) : std::nullopt;
}

}  // namespace qg
