// The wrapper round libpng. Charts are mostly runs of flat colour, so the rows are filtered and compressed
// for speed with a few cheap guesses, and the files stay close to what the slowest settings make.
#include <emmintrin.h>
#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <cstring>
#include <ctime>
#include <optional>
#include <span>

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
// subtracts `b` leaves to compress. Sixteen bytes are compared at once.
std::size_t WordsChanged(const png_byte* a, const png_byte* b, std::size_t count) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    constexpr int kSameWord = 0xFF;  // the mask of a word whose bytes all match
    std::size_t changed = 0;
    std::size_t i = 0;
    for (; i + 2 * kWord <= count; i += 2 * kWord) {
        const __m128i wordsA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i wordsB = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const int same = _mm_movemask_epi8(_mm_cmpeq_epi8(wordsA, wordsB));
        changed += ((same & kSameWord) != kSameWord) + ((same >> kWord) != kSameWord);
    }
    if (i + kWord <= count) {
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

// The Adler-32 sum that ends a zlib stream. Zeros leave the first sum as it is and add it to the second
// once each, so the long runs of them in a calm picture's filtered rows are summed at once, and zlib sums
// the rest.
class AdlerSum {
public:
    void Add(const png_byte* data, std::size_t count) {
        constexpr std::size_t kBlock = 16;
        std::size_t done = 0;  // summed up to here
        std::size_t i = 0;
        while (i + kBlock <= count) {
            std::size_t end = i;
            while (end + kBlock <= count && IsZero(data + end)) {
                end += kBlock;
            }
            if (end - i >= kLeastZeros) {
                AddByZlib(data + done, i - done);
                AddZeros(end - i);
                done = end;
            }
            i = end == i ? i + kBlock : end;
        }
        AddByZlib(data + done, count - done);
    }

    std::uint32_t Value() const { return m_sum; }

private:
    static constexpr std::uint64_t kModulus = 65521;
    // Shorter runs are not worth leaving zlib's loop for.
    static constexpr std::size_t kLeastZeros = 64;

    static bool IsZero(const png_byte* block) {
        std::uint64_t words[2];
        std::memcpy(words, block, sizeof words);
        return (words[0] | words[1]) == 0;
    }

    void AddByZlib(const png_byte* data, std::size_t count) {
        if (count > 0) {
            m_sum = static_cast<std::uint32_t>(adler32_z(m_sum, data, count));
        }
    }

    void AddZeros(std::size_t count) {
        const std::uint64_t first = m_sum & 0xFFFF;
        const std::uint64_t second = (m_sum >> 16) + count % kModulus * first;
        m_sum = static_cast<std::uint32_t>(first | second % kModulus << 16);
    }

    std::uint32_t m_sum = 1;
};

// zlib's stream of the pixels, with its header and sum written here around raw deflate. A calm picture goes
// to zlib in pieces that each start afresh and end with a flush to a whole byte. Run-length coding looks back
// no further than the byte before, so that loses nothing, while in one long stream zlib slid its window and
// hash table along every 32 KB, even for run-length coding, which took a third of the encoding. A busy
// picture, whose matches reach into the rows before, goes as one stream.
class PixelStream : Pinned {
public:
    ~PixelStream() {
        if (m_open) {
            deflateEnd(&m_zlib);
        }
    }

    bool Open(bool calm) {
        m_restarts = calm;
        const int level = calm ? Z_BEST_SPEED : kBusyLevel;
        m_open = deflateInit2(&m_zlib, level, Z_DEFLATED, -kWindowBits, kMemoryLevel,
                              calm ? Z_RLE : Z_DEFAULT_STRATEGY) == Z_OK;
        // The header names the method, the window and, as zlib does, how hard the compressor tried.
        const unsigned method = Z_DEFLATED | (kWindowBits - 8) << 4;
        const unsigned effort = calm ? 0 : 1;
        const unsigned header = method << 8 | effort << 6;
        return m_open && Guarded([&] {
                   m_piece.resize(kPieceBytes);
                   m_compressed = {
                       static_cast<png_byte>(method),
                       static_cast<png_byte>((header + kHeaderCheck - header % kHeaderCheck) & 0xFF)};
               });
    }

    // Room for a filtered row of `bytes` at the end of the piece, which goes to zlib first if the row
    // would not fit there.
    png_byte* RowSpace(std::size_t bytes) {
        if (m_used > 0 && m_used + bytes > kPieceBytes && !Compress(false)) {
            return nullptr;
        }
        // Grown only for a row longer than a piece, so that no row's bytes are cleared before being written.
        if (m_used + bytes > m_piece.size() && !Guarded([&] { m_piece.resize(m_used + bytes); })) {
            return nullptr;
        }
        png_byte* const space = m_piece.data() + m_used;
        m_used += bytes;
        return space;
    }

    // The whole stream, once every row is in.
    std::optional<std::span<const png_byte>> Finish() {
        if (!Compress(true)) {
            return std::nullopt;
        }
        const std::uint32_t sum = m_sum.Value();
        if (!Guarded([&] {
                for (int shift = 24; shift >= 0; shift -= 8) {
                    m_compressed.push_back(static_cast<png_byte>(sum >> shift));
                }
            })) {
            return std::nullopt;
        }
        return m_compressed;
    }

private:
    bool Compress(bool last) {
        m_sum.Add(m_piece.data(), m_used);
        m_zlib.next_in = m_piece.data();
        m_zlib.avail_in = static_cast<uInt>(m_used);
        const int flush = last ? Z_FINISH : m_restarts ? Z_SYNC_FLUSH : Z_NO_FLUSH;
        for (;;) {
            const std::size_t used = m_compressed.size();
            const std::size_t room = std::max(m_used / kLeastRatio, kLeastRoom);
            if (!Guarded([&] { m_compressed.resize(used + room); })) {
                return false;
            }
            m_zlib.next_out = m_compressed.data() + used;
            m_zlib.avail_out = static_cast<uInt>(room);
            const int result = deflate(&m_zlib, flush);
            m_compressed.resize(used + room - m_zlib.avail_out);
            if (result == Z_STREAM_END) {
                break;
            }
            // Short of room, zlib wants to be called again; before the end, having nothing more to do is
            // fine.
            if (result != Z_OK && (last || result != Z_BUF_ERROR)) {
                return false;
            }
            if (!last && m_zlib.avail_out != 0) {
                break;
            }
        }
        m_used = 0;
        return last || !m_restarts || deflateReset(&m_zlib) == Z_OK;
    }

    static constexpr int kWindowBits = 15;
    // The two bytes of a zlib header, read as one big-endian number, are a multiple of this.
    static constexpr unsigned kHeaderCheck = 31;
    static constexpr int kBusyLevel = 3;
    // A busy picture's one stream slides zlib's hash table along with the window, and at the default of 8
    // that took a fifth of an export's time. A table and blocks of a quarter of that size slide faster,
    // and the blocks, whose codes fit shorter stretches of the picture, made the six charts measured
    // smaller or at most 1% larger.
    static constexpr int kMemoryLevel = 6;
    // A piece that fits in zlib's window twice over, less its look-ahead, never slides it.
    static constexpr std::size_t kPieceBytes = 65000;
    // A piece's compressed bytes get room for a sixteenth of it at a time, and more as they need it.
    static constexpr std::size_t kLeastRatio = 16;
    static constexpr std::size_t kLeastRoom = 4096;

    z_stream m_zlib{};
    bool m_open = false;
    bool m_restarts = false;
    Bytes m_piece;
    std::size_t m_used = 0;  // of the piece
    Bytes m_compressed;
    AdlerSum m_sum;
};

class PngWriter : Pinned {
public:
    ~PngWriter() { png_destroy_write_struct(&m_codec, &m_info); }

    // An error of libpng jumps back into this function, so nothing that libpng calls may need a destructor
    // to run.
    bool Write(const DibView& dib, const PngOptions& options) {
        m_pixelBytes = dib.palette.empty() ? 3 : 1;
        m_sourceBytes = dib.bitCount / 8;
        const std::size_t rowBytes = static_cast<std::size_t>(dib.size.width) * m_pixelBytes;
        // A row is gathered four bytes at a time, the last of which lies beyond it.
        if (!Guarded([&] {
                m_row.resize(rowBytes + 1);
                m_above.resize(rowBytes + 1);
            })) {
            return false;
        }
        if (setjmp(m_onError)) {
            return false;
        }
        Open();
        Describe(dib, options);
        png_write_info(m_codec, m_info);
        const std::optional<std::span<const png_byte>> stream = Compress(
            dib, options.interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWholeImage));
        if (!stream) {
            return false;
        }
        for (std::span<const png_byte> rest = *stream; !rest.empty();) {
            const std::size_t bytes = std::min(rest.size(), kMostChunkBytes);
            png_write_chunk(m_codec, reinterpret_cast<png_const_bytep>("IDAT"), rest.data(), bytes);
            rest = rest.subspan(bytes);
        }
        png_write_chunk(m_codec, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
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

    // The rows of each pass, each after the byte that names its filter, filtered here and compressed by
    // zlib. Sub and Up need more than one column and more than one row.
    std::optional<std::span<const png_byte>> Compress(const DibView& dib, std::span<const Pass> passes) {
        const bool filtered = dib.size.width > 1 && dib.size.height > 1 && !IsBusy(dib);
        if (!m_stream.Open(filtered)) {
            return std::nullopt;
        }
        for (const Pass& pass : passes) {
            const int columns = pass.Columns(dib.size.width);
            if (columns <= 0 || pass.Rows(dib.size.height) <= 0) {
                continue;  // an empty pass has no rows, not even their filter bytes
            }
            const std::size_t bytes = static_cast<std::size_t>(columns) * m_pixelBytes;
            const png_byte* above = nullptr;
            for (int y = pass.y0; y < dib.size.height; y += pass.dy) {
                Gather(dib.Row(y), pass, columns);
                png_byte* out = m_stream.RowSpace(1 + bytes);
                if (!out) {
                    return std::nullopt;
                }
                const png_byte* row = m_row.data();
                if (!filtered) {
                    out[0] = PNG_FILTER_VALUE_NONE;
                    std::memcpy(out + 1, row, bytes);
                } else if (PrefersSub(row, above, bytes, m_pixelBytes)) {
                    out[0] = PNG_FILTER_VALUE_SUB;
                    FilterSub(out + 1, row, bytes);
                } else {
                    out[0] = PNG_FILTER_VALUE_UP;
                    FilterUp(out + 1, row, above, bytes);
                }
                std::swap(m_row, m_above);
                above = m_above.data();
            }
        }
        return m_stream.Finish();
    }

    void FilterSub(png_byte* out, const png_byte* row, std::size_t bytes) const {
        const std::size_t left = std::min(bytes, m_pixelBytes);
        std::memcpy(out, row, left);
        for (std::size_t i = left; i < bytes; ++i) {
            out[i] = static_cast<png_byte>(row[i] - row[i - m_pixelBytes]);
        }
    }

    static void FilterUp(png_byte* out, const png_byte* row, const png_byte* above, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i) {
            out[i] = static_cast<png_byte>(row[i] - above[i]);
        }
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
        png_byte* const end = out + 3 * static_cast<std::size_t>(columns);
        if constexpr (kSourceBytes == 4) {
            // Blue, green, red and the unused byte, read as one number, turned round and shifted, become
            // red, green, blue and a zero, which the next pixel overwrites.
            for (; out != end; out += 3, pixel += step) {
                std::uint32_t color = 0;
                std::memcpy(&color, pixel, sizeof color);
                color = __builtin_bswap32(color) >> 8;
                std::memcpy(out, &color, sizeof color);
            }
        } else {
            for (; out != end; out += 3, pixel += step) {
                out[0] = pixel[2];
                out[1] = pixel[1];
                out[2] = pixel[0];
            }
        }
    }

    // A chunk's length has 31 bits; smaller chunks are as good.
    static constexpr std::size_t kMostChunkBytes = std::size_t{1} << 30;

    png_structp m_codec = nullptr;
    png_infop m_info = nullptr;
    std::jmp_buf m_onError;
    Bytes m_file;
    std::size_t m_pixelBytes = 3;   // in the file
    std::size_t m_sourceBytes = 3;  // in the bitmap
    std::vector<png_byte> m_row;    // the row being written
    std::vector<png_byte> m_above;  // the row before it in its pass
    PixelStream m_stream;
};

}  // namespace

std::optional<Bytes> EncodePng(const DibView& dib, const PngOptions& options) {
    PngWriter writer;
    return writer.Write(dib, options) ? std::optional(writer.TakeFile()) : std::nullopt;
}

}  // namespace qg
