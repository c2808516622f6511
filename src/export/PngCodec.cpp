// The wrapper round libpng. Charts are mostly runs of flat colour, so the rows are filtered and compressed
// for speed with a few cheap guesses, and the files stay close to what the slowest settings make.
#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <cstring>
#include <ctime>

#include "export/Codecs.h"
#include "win/Handles.h"

namespace qg {
namespace {

constexpr int kBitsPerSample = 8;
constexpr png_byte kOpaque = 0xFF;

// A reduced image that interlacing sends: every `dx`-th pixel from `x0` of every `dy`-th row from `y0`.
struct Pass {
    int x0, dx, y0, dy;

    int Columns(int width) const { return (width - x0 + dx - 1) / dx; }
    int Rows(int height) const { return (height - y0 + dy - 1) / dy; }
};
constexpr Pass kAdam7[] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                           {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
constexpr Pass kWholeImage[] = {{0, 1, 0, 1}};

// How many of the 8-byte words of `a` differ from those of `b`: a cheap guess at how much a filter that
// subtracts `b` leaves to compress.
std::size_t WordsChanged(const png_byte* a, const png_byte* b, std::size_t count) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i + sizeof(std::uint64_t) <= count; i += sizeof(std::uint64_t)) {
        std::uint64_t wordA = 0;
        std::uint64_t wordB = 0;
        std::memcpy(&wordA, a + i, sizeof wordA);
        std::memcpy(&wordB, b + i, sizeof wordB);
        changed += wordA != wordB;
    }
    return changed;
}

// Whether the row differs less from its left neighbours than from the row above, so that Sub leaves more
// zeros than Up. The row above is null for the first row of a pass.
bool PrefersSub(const png_byte* row, const png_byte* above, std::size_t bytes, std::size_t pixelBytes) {
    return !above ||
           WordsChanged(row + pixelBytes, row, bytes - pixelBytes) <= WordsChanged(row, above, bytes);
}

// The share of words, beyond which a picture counts as busy: 3.5%. The charts of flat colour that were
// measured stayed below 2%, filled contours and shaded surfaces above 5%.
constexpr std::size_t kBusyPerMille = 35;

// The share is taken from every so many rows, which tells it as well as all of them: the two kinds lie far
// apart, and reading every row took a tenth of the encoding.
constexpr int kBusySampleStep = 4;

// After Sub or Up a calm picture is mostly runs of zeros, which run-length coding compresses fastest and
// nearly as well as anything. Where edges are many, a busy picture compresses better unfiltered, where the
// matcher finds each edge again in the rows before.
bool IsBusy(const DibView& dib) {
    const std::size_t pixelBytes = dib.bitCount / 8;
    const std::size_t bytes = static_cast<std::size_t>(dib.size.width) * pixelBytes;
    std::size_t changed = 0;
    std::size_t rows = 0;
    for (int y = 1; y < dib.size.height; y += kBusySampleStep) {
        const png_byte* row = dib.Row(y);
        changed += std::min(WordsChanged(row + pixelBytes, row, bytes - pixelBytes),
                            WordsChanged(row, dib.Row(y - 1), bytes));
        ++rows;
    }
    const std::size_t words = bytes / sizeof(std::uint64_t) * rows;
    return changed * 1000 > words * kBusyPerMille;
}

class PngWriter : Pinned {
public:
    ~PngWriter() { png_destroy_write_struct(&m_codec, &m_info); }

    // An error jumps back into this function, so nothing that it calls may need a destructor to run.
    bool Write(const DibView& dib, const PngOptions& options) {
        m_pixelBytes = dib.palette.empty() ? 3 : 1;
        m_sourceBytes = dib.bitCount / 8;
        const std::size_t rowBytes = static_cast<std::size_t>(dib.size.width) * m_pixelBytes;
        if (!Guarded([&] {
                m_row.resize(rowBytes);
                m_above.resize(rowBytes);
            })) {
            return false;
        }
        if (setjmp(m_onError)) {
            return false;
        }
        Open();
        Describe(dib, options);
        WriteRows(dib,
                  options.interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWholeImage));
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

    void Describe(const DibView& dib, const PngOptions& options) {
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

    // libpng takes the filters allowed before the first row, and then one for each row. Sub and Up need
    // more than one column and more than one row.
    void WriteRows(const DibView& dib, std::span<const Pass> passes) {
        const bool filtered = dib.size.width > 1 && dib.size.height > 1 && !IsBusy(dib);
        png_set_filter(m_codec, PNG_FILTER_TYPE_BASE,
                       filtered ? PNG_FILTER_SUB | PNG_FILTER_UP : PNG_FILTER_NONE);
        png_set_compression_level(m_codec, filtered ? Z_BEST_SPEED : kBusyLevel);
        png_set_compression_strategy(m_codec, filtered ? Z_RLE : Z_DEFAULT_STRATEGY);
        png_set_compression_mem_level(m_codec, kMemoryLevel);
        png_write_info(m_codec, m_info);
        bool first = true;
        for (const Pass& pass : passes) {
            const int columns = pass.Columns(dib.size.width);
            if (columns <= 0 || pass.Rows(dib.size.height) <= 0) {
                continue;  // libpng skips an empty pass too
            }
            const std::size_t bytes = static_cast<std::size_t>(columns) * m_pixelBytes;
            bool passStart = true;
            for (int y = pass.y0; y < dib.size.height; y += pass.dy) {
                Gather(dib.Row(y), pass, columns);
                if (filtered && !first) {
                    const png_byte* above = passStart ? nullptr : m_above.data();
                    png_set_filter(m_codec, PNG_FILTER_TYPE_BASE,
                                   PrefersSub(m_row.data(), above, bytes, m_pixelBytes) ? PNG_FILTER_SUB
                                                                                        : PNG_FILTER_UP);
                }
                png_write_row(m_codec, m_row.data());
                std::swap(m_row, m_above);
                first = passStart = false;
            }
        }
        png_write_end(m_codec, m_info);
    }

    // The pixels of one row of a pass, red first and without the unused byte of 32 bits.
    void Gather(const png_byte* source, const Pass& pass, int columns) {
        png_byte* out = m_row.data();
        if (m_pixelBytes == 1) {
            for (int i = 0, x = pass.x0; i < columns; ++i, x += pass.dx) {
                out[i] = source[x];
            }
            return;
        }
        // The step is a constant in each loop, so that no pixel's place is multiplied out.
        m_sourceBytes == 4 ? GatherColors<4>(source, pass, columns) : GatherColors<3>(source, pass, columns);
    }

    template <std::size_t kSourceBytes>
    void GatherColors(const png_byte* source, const Pass& pass, int columns) {
        png_byte* out = m_row.data();
        const png_byte* pixel = source + kSourceBytes * static_cast<std::size_t>(pass.x0);
        const std::size_t step = kSourceBytes * static_cast<std::size_t>(pass.dx);
        for (png_byte* const end = out + 3 * static_cast<std::size_t>(columns); out != end; out += 3) {
            out[0] = pixel[2];
            out[1] = pixel[1];
            out[2] = pixel[0];
            pixel += step;
        }
    }

    static constexpr int kBusyLevel = 3;
    // zlib slides its hash table along with the window, every 32 KB of rows, and at the default of 8 that
    // took a fifth of an export's time. A table and blocks of a quarter of that size slide faster, and the
    // blocks, whose codes fit shorter stretches of the picture, made the six charts measured smaller or
    // at most 1% larger.
    static constexpr int kMemoryLevel = 6;

    png_structp m_codec = nullptr;
    png_infop m_info = nullptr;
    std::jmp_buf m_onError;
    Bytes m_file;
    std::size_t m_pixelBytes = 3;   // in the file
    std::size_t m_sourceBytes = 3;  // in the bitmap
    std::vector<png_byte> m_row;    // the row being written
    std::vector<png_byte> m_above;  // the row before it in its pass
};

}  // namespace

std::optional<Bytes> EncodePng(const DibView& dib, const PngOptions& options) {
    PngWriter writer;
    return writer.Write(dib, options) ? std::optional(writer.TakeFile()) : std::nullopt;
}

}  // namespace qg
