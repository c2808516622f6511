// Copies a font through GDI, widens one glyph in its metrics and renames it, then installs the copy.
#include "support/WideDigitFont.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace qg::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Font files store the high byte first, so 0x01 0x02 reads as 258. Past the end it gives 0, which
// lets the table walks below run over a short or empty font without reading outside it.
std::uint16_t U16(const Bytes& font, std::size_t at) {
    return at + 2 <= font.size() ? static_cast<std::uint16_t>(font[at] << 8 | font[at + 1]) : 0;
}

std::uint32_t U32(const Bytes& font, std::size_t at) {
    return std::uint32_t{U16(font, at)} << 16 | U16(font, at + 2);
}

// Stores the low 16 bits of the value, and throws where the position is outside the font.
void Put16(Bytes& font, std::size_t at, unsigned value) {
    font.at(at) = static_cast<std::uint8_t>(value >> 8);
    font.at(at + 1) = static_cast<std::uint8_t>(value);
}

// The array type accepts a literal of exactly four letters and its terminator, and only the
// letters are compared.
std::optional<std::size_t> Table(const Bytes& font, const char (&tag)[5]) {
    const unsigned tables = U16(font, 4);
    for (unsigned table = 0; table < tables; ++table) {
        // The directory starts at byte 12 with 16 bytes an entry, so the third entry is at 44.
        // Byte 8 of an entry holds the table's offset from the start of the file.
        const std::size_t entry = 12 + 16 * std::size_t{table};
        if (entry + 16 <= font.size() && std::memcmp(&font[entry], tag, 4) == 0) {
            return U32(font, entry + 8);
        }
    }
    return std::nullopt;
}

// The glyph of a character by the Windows Unicode map, which is of format 4.
std::optional<unsigned> GlyphOf(const Bytes& font, std::size_t cmap, unsigned character) {
    for (unsigned record = 0; record < U16(font, cmap + 2); ++record) {
        const std::size_t entry = cmap + 4 + 8 * std::size_t{record};
        // The offset in the record counts from the start of the cmap table.
        const std::size_t map = cmap + U32(font, entry + 4);
        if (U16(font, entry) != 3 || U16(font, entry + 2) != 1 || U16(font, map) != 4) {
            continue;
        }
        // The field holds twice the number of segments.
        const unsigned segments = U16(font, map + 6) / 2;
        const std::size_t ends = map + 14;
        // The 2 skips a padding word between the two arrays. With three segments the ends are at
        // map + 14, the starts at map + 22, the deltas at map + 28 and the offsets at map + 34.
        const std::size_t starts = ends + 2 * segments + 2;
        const std::size_t deltas = starts + 2 * segments;
        const std::size_t offsets = deltas + 2 * segments;
        for (unsigned segment = 0; segment < segments; ++segment) {
            const unsigned start = U16(font, starts + 2 * segment);
            if (character > U16(font, ends + 2 * segment) || character < start) {
                continue;
            }
            const std::size_t offsetAt = offsets + 2 * segment;
            const unsigned offset = U16(font, offsetAt);
            // An offset other than 0 counts in bytes from its own place in the array, which is why
            // offsetAt is part of the sum.
            const unsigned glyph =
                offset == 0 ? character : U16(font, offsetAt + offset + 2 * (character - start));
            // Deltas are negative numbers modulo 65536, so the sum has to wrap: character 49 with
            // a delta of 65507 makes 65556, which is glyph 20.
            return (glyph + U16(font, deltas + 2 * segment)) & 0xFFFF;
        }
    }
    return std::nullopt;
}

// Gives every name that holds the family's name, in one-byte and in two-byte text, a first letter of its own.
void Rename(Bytes& font, std::size_t names, const std::string& family, char first) {
    const std::size_t storage = names + U16(font, names + 4);
    for (unsigned record = 0; record < U16(font, names + 2); ++record) {
        const std::size_t entry = names + 6 + 12 * std::size_t{record};
        const unsigned platform = U16(font, entry);
        const std::size_t length = U16(font, entry + 8);
        const std::size_t text = storage + U16(font, entry + 10);
        const std::size_t width = platform == 3 || platform == 0 ? 2 : 1;
        // Searches the whole text, so longer names that contain the family's, such as a full name,
        // change too. One letter replaces another, so no length or offset in the table needs to
        // move.
        for (std::size_t at = text; at + family.size() * width <= std::min(text + length, font.size());
             ++at) {
            bool same = true;
            for (std::size_t i = 0; i < family.size() && same; ++i) {
                // In two-byte text the letter is the second byte, and the first must be 0.
                same = font[at + i * width + width - 1] == static_cast<std::uint8_t>(family[i]) &&
                       (width == 1 || font[at + i * width] == 0);
            }
            if (same) {
                font[at + width - 1] = static_cast<std::uint8_t>(first);
            }
        }
    }
}

// The family name of the Windows Unicode names, in one-byte text.
std::string FamilyOf(const Bytes& font, std::size_t names) {
    constexpr unsigned kFamilyName = 1;
    const std::size_t storage = names + U16(font, names + 4);
    for (unsigned record = 0; record < U16(font, names + 2); ++record) {
        const std::size_t entry = names + 6 + 12 * std::size_t{record};
        if (U16(font, entry) == 3 && U16(font, entry + 6) == kFamilyName) {
            std::string family;
            const std::size_t text = storage + U16(font, entry + 10);
            for (std::size_t at = text; at + 1 < text + U16(font, entry + 8); at += 2) {
                // Keeps the low byte of each character, which is enough for a family name in Latin
                // letters.
                family += static_cast<char>(U16(font, at));
            }
            return family;
        }
    }
    return {};
}

// The font file that GDI gives for "Arial".
Bytes ArialBytes() {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontA(-100, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    Bytes bytes;
    // Table 0 at offset 0 asks for the whole file, and a null buffer for its size alone. If that
    // fails the result stays empty, and Install then finds no tables and gives up.
    const DWORD size = GetFontData(dc, 0, 0, nullptr, 0);
    if (size != GDI_ERROR && size > 0) {
        bytes.resize(size);
        GetFontData(dc, 0, 0, bytes.data(), size);
    }
    // A font must not be deleted while a device context has it selected.
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return bytes;
}

std::string Install(char digit) {
    Bytes font = ArialBytes();
    const auto hhea = Table(font, "hhea");
    const auto hmtx = Table(font, "hmtx");
    const auto cmap = Table(font, "cmap");
    const auto names = Table(font, "name");
    const auto glyph = cmap ? GlyphOf(font, *cmap, static_cast<unsigned char>(digit)) : std::nullopt;
    std::string family = names ? FamilyOf(font, *names) : std::string();
    // The word at hhea + 34 counts the glyphs with an advance width of their own. Those after them
    // share the last width, so one of them could not be widened alone.
    if (family.empty() || !hhea || !hmtx || !names || !glyph || *glyph >= U16(font, *hhea + 34)) {
        return {};
    }
    // Each entry is four bytes, the advance width first: glyph 20 has its width at hmtx + 80.
    const std::size_t advance = *hmtx + 4 * std::size_t{*glyph};
    // Only the metrics change, so the digit keeps its outline and gets more room: 1139 units
    // become 3417.
    Put16(font, advance, 3 * U16(font, advance));
    // Must differ from the family's own first letter, or the copy would keep the name of the
    // installed font.
    const char first = family[0] == 'Q' ? 'Z' : 'Q';
    Rename(font, *names, family, first);

    static std::vector<Bytes> kept;  // for as long as the font is installed
    // When the outer vector grows it moves its elements, and the bytes of each font stay at the
    // same address.
    const Bytes& copy = kept.emplace_back(std::move(font));
    DWORD installed = 0;
    if (AddFontMemResourceEx(const_cast<std::uint8_t*>(copy.data()), static_cast<DWORD>(copy.size()), nullptr,
                             &installed) == nullptr) {
        return {};
    }
    // The same change that Rename made in the font, so the returned name is the one GDI knows:
    // "Arial" becomes "Qrial".
    family[0] = first;
    return family;
}

}  // namespace

std::string WideDigitFace(char digit) {
    static std::map<char, std::string> faces;
    const auto [at, added] = faces.try_emplace(digit);
    // Only the first request for a digit installs a font. An empty name from a failed attempt is
    // remembered too, and not tried again.
    if (added) {
        at->second = Install(digit);
    }
    return at->second;
}

}  // namespace qg::test
