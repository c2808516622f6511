// What an image's metafile draws, as lists of texts and shapes in logical image units.
#include "support/Drawing.h"

#include <qggraphs.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace qg::test {
namespace {

using Words = std::vector<short>;

// The result describes what is selected at this moment, so it is right only while OnRecord plays
// the state records in order. The description starts zeroed, so a failed GetObjectA gives zeros
// rather than stray memory.
template <class Description>
Description Selected(HDC dc, UINT type) {
    Description description{};
    GetObjectA(GetCurrentObject(dc, type), sizeof description, &description);
    return description;
}

// A line record holds only its end point; the start is the position that the records played before
// it have left in the context.
POINT CurrentPosition(HDC dc) {
    POINT position{};
    GetCurrentPositionEx(dc, &position);
    return position;
}

// Most records hold their arguments in reverse order.
std::vector<POINT> ReversedPoints(const Words& words, std::size_t count) {
    std::vector<POINT> points;
    for (std::size_t i = 0; i < count; ++i) {
        // Counts back from the last word, where x follows y. A rectangle stored as {bottom, right,
        // top, left} gives (left, top), then (right, bottom). The words must number at least twice
        // the count, or the index wraps below zero.
        points.push_back({words[words.size() - 1 - 2 * i], words[words.size() - 2 - 2 * i]});
    }
    return points;
}

std::vector<POINT> Vertices(const Words& words) {
    std::vector<POINT> points;
    // Word 0 is the number of points, so the pairs start at 1, in plain x, y order: {2, 10, 20,
    // 30, 40} gives (10,20) and (30,40).
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
        points.push_back({words[i], words[i + 1]});
    }
    return points;
}

void AddText(Drawing& drawing, HDC dc, const short* characters, int length, POINT position) {
    const UINT alignment = GetTextAlign(dc);
    // With this flag GDI ignores the position in the record and writes at the current one, so that
    // is the true anchor.
    if (alignment & TA_UPDATECP) {
        position = CurrentPosition(dc);
    }
    // Turned text is drawn under a changed window extent; the viewport is the image's own square.
    LPtoDP(dc, &position, 1);
    // The characters in a record have no terminating null, so the length must be passed. Font and
    // colour are taken now, because later records may change them.
    drawing.texts.push_back({std::string(reinterpret_cast<const char*>(characters), length), position,
                             alignment, GetTextColor(dc), Selected<LOGFONTA>(dc, OBJ_FONT)});
}

// Returns whether the record must still be played to keep the context's state right.
bool Note(Drawing& drawing, HDC dc, WORD function, const Words& words) {
    const auto addShape = [&](ShapeKind kind, std::vector<POINT> points) {
        // The pen and brush are copied as they are when the shape is met, before any later record
        // selects others.
        drawing.shapes.push_back(
            {kind, std::move(points), Selected<LOGPEN>(dc, OBJ_PEN), Selected<LOGBRUSH>(dc, OBJ_BRUSH)});
        // Of the shapes, only a line to a point moves the current position, which the next line
        // starts from. The others leave the context as it was, so playing them would only cost
        // time.
        return function == META_LINETO;
    };
    switch (function) {
        case META_TEXTOUT:
            // The record is the length, the characters padded to whole words, then y and x; hence
            // the position is read from the end.
            AddText(drawing, dc, &words[1], words[0], ReversedPoints(words, 1)[0]);
            // Text is played too, since under TA_UPDATECP it moves the current position.
            return true;
        case META_EXTTEXTOUT:
            // The record starts with y, x, length and options. With either flag set, a rectangle
            // of four words follows, so the characters start at word 8 instead of 4.
            AddText(drawing, dc, words.data() + (words[3] & (ETO_CLIPPED | ETO_OPAQUE) ? 8 : 4), words[2],
                    {words[1], words[0]});
            return true;
        case META_LINETO:
            return addShape(ShapeKind::Polyline, {CurrentPosition(dc), ReversedPoints(words, 1)[0]});
        case META_POLYLINE:
            return addShape(ShapeKind::Polyline, Vertices(words));
        case META_POLYGON:
            return addShape(ShapeKind::Polygon, Vertices(words));
        case META_RECTANGLE:
            return addShape(ShapeKind::Rectangle, ReversedPoints(words, 2));
        case META_ROUNDRECT:
            return addShape(ShapeKind::RoundRectangle, ReversedPoints(words, 2));
        case META_ELLIPSE:
            return addShape(ShapeKind::Ellipse, ReversedPoints(words, 2));
        case META_ARC:
            // An arc has four points: two corners of its box, then its start and its end.
            return addShape(ShapeKind::Arc, ReversedPoints(words, 4));
        case META_PIE:
            return addShape(ShapeKind::Pie, ReversedPoints(words, 4));
        default:
            // Records that create or select objects, move the position or change the mapping land
            // here. They must be played, or Selected, CurrentPosition and LPtoDP would answer from
            // stale state.
            return true;
    }
}

int CALLBACK OnRecord(HDC dc, HANDLETABLE* handles, METARECORD* record, int handleCount, LPARAM drawing) {
    // Records are aligned to two bytes only, so their fields are copied out. The tests read records on
    // their own, not with the library's walker, so that a fault there cannot hide itself.
    const auto* bytes = reinterpret_cast<const char*>(record);
    DWORD size = 0;
    WORD function = 0;
    std::memcpy(&size, bytes, sizeof size);
    std::memcpy(&function, bytes + sizeof size, sizeof function);
    const auto* first = reinterpret_cast<const short*>(bytes);
    constexpr int kHeaderWords = 3;
    // The size counts 16-bit words and includes the header of three. A line record has size 5,
    // which leaves two argument words. Note runs before the record is played, so it sees the state
    // in which the record draws.
    if (Note(*reinterpret_cast<Drawing*>(drawing), dc, function, Words(first + kHeaderWords, first + size))) {
        PlayMetaFileRecord(dc, handles, record, handleCount);
    }
    // Zero would end the enumeration early.
    return 1;
}

template <class Predicate>
std::vector<DrawnShape> Select(const std::vector<DrawnShape>& shapes, Predicate wanted) {
    std::vector<DrawnShape> selection;
    std::ranges::copy_if(shapes, std::back_inserter(selection), wanted);
    return selection;
}

}  // namespace

std::vector<std::string> Drawing::Strings() const {
    std::vector<std::string> strings;
    std::ranges::transform(texts, std::back_inserter(strings), &DrawnText::text);
    return strings;
}

// Matches the whole string, case included. The pointer leads into this drawing's own list, so it
// must not outlive the drawing or a change to its texts.
const DrawnText* Drawing::Find(std::string_view text) const {
    const auto found = std::ranges::find(texts, text, &DrawnText::text);
    return found == texts.end() ? nullptr : &*found;
}

std::vector<DrawnShape> Drawing::Stroked(ShapeKind kind, COLORREF penColor) const {
    return Select(shapes, [&](const DrawnShape& shape) {
        // A null pen still carries a colour, though it draws no outline, so the style is checked
        // as well.
        return shape.kind == kind && shape.pen.lopnStyle != PS_NULL && shape.pen.lopnColor == penColor;
    });
}

std::vector<DrawnShape> Drawing::Filled(ShapeKind kind, COLORREF brushColor) const {
    return Select(shapes, [&](const DrawnShape& shape) {
        // A shape drawn with a hollow brush has no fill, whatever colour the brush records.
        return shape.kind == kind && shape.brush.lbStyle != BS_NULL && shape.brush.lbColor == brushColor;
    });
}

Drawing ReadDrawing(HMETAFILE image) {
    constexpr int kImageExtent = 5000;
    Drawing drawing;
    const HDC dc = CreateCompatibleDC(nullptr);
    // The mode must be set before the extents, which GDI ignores in the fixed mapping modes. Equal
    // window and viewport extents map one logical unit to one device unit, until a record changes
    // the window.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kImageExtent, kImageExtent, nullptr);
    SetViewportExtEx(dc, kImageExtent, kImageExtent, nullptr);
    // The enumeration finishes before the call returns, so handing the callback a pointer to a
    // local is sound.
    EnumMetaFile(dc, image, OnRecord, reinterpret_cast<LPARAM>(&drawing));
    DeleteDC(dc);
    return drawing;
}

Drawing ReadDrawing(HWND chart) {
    return ReadDrawing(QGgetmeta(chart));
}

std::vector<BYTE> ImageBytes(HWND chart) {
    const HMETAFILE image = QGgetmeta(chart);
    // The first call, without a buffer, gives the size in bytes; the second fills the vector. An
    // image that yields no bytes gives an empty vector.
    std::vector<BYTE> bytes(GetMetaFileBitsEx(image, 0, nullptr));
    GetMetaFileBitsEx(image, static_cast<UINT>(bytes.size()), bytes.data());
    return bytes;
}

}  // namespace qg::test
