// The exported functions that copy a chart to a file, a memory block or the clipboard.
#include <png.h>
#include <zlib.h>

#include <cmath>

#include "export/ExportFixture.h"
#include "support/ObjectCounts.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Export = ExportFixture;
using FileExporter = decltype(&QGcopymetatofile);

// Calls the export functions for metafiles, bitmaps, JPEG and PNG and reads back the bytes that
// they leave in files, memory blocks or the clipboard. The tests check headers by offset, decode
// whole pictures to compare pixels, and take diagnostics from a DebugLog and message boxes from a
// ModalUser. Metafile sizes are in hundredths of a millimetre, raster sizes such as this one in
// pixels. The tests share the exports directory and the clipboard, so each one deletes the file it
// is about to write or overwrites what it reads.
constexpr SIZE kPixels{640, 480};
// Not constexpr: the address of a function that a DLL exports is known only once the DLL is loaded.
const FileExporter kFileExporters[] = {QGcopymetatofile, QGcopybitmaptofile, QGcopyjpegtofile,
                                       QGcopypngtofile};

TEST_F(Export, FilesAreWrittenAndTheWindowKeepsItsImage) {
    const Bytes image = ImageBytes(chart);
    const SIZE paper{10000, 7500};
    const std::string wmf = FreshPath("chart.wmf");
    const std::string bmp = FreshPath("chart.bmp");
    ASSERT_EQ(QGcopymetatofile(chart, &paper, wmf.c_str()), 1);
    ASSERT_EQ(QGcopybitmaptofile(chart, &kPixels, bmp.c_str()), 1);
    // The library keeps one bitmap of a PNG export for the next; later exports of any size add none.
    ASSERT_EQ(QGcopypngtofile(chart, &kPixels, FreshPath("chart.png").c_str()), 1);
    // Counted after the first PNG export, so that its kept bitmap is part of the base. Every
    // export after this point has to release what it creates.
    const int objects = CountGdiObjects();
    EXPECT_EQ(QGcopyjpegtofile(chart, &kPixels, FreshPath("chart.jpg").c_str()), 1);
    const SIZE smaller{320, 240};
    EXPECT_EQ(QGcopypngtofile(chart, &smaller, FreshPath("smaller.png").c_str()), 1);
    EXPECT_EQ(QGcopypngtofile(chart, &kPixels, FreshPath("chart.png").c_str()), 1);
    chart.Set({{QGP_nPNGINTERLACE, 0}, {QGP_nPNGTRANSPARENT, 1}, {QGP_dwPNGTRANSPARENTCOLOR, kDeskColor}});
    EXPECT_EQ(QGcopypngtofile(chart, &kPixels, FreshPath("transparent.png").c_str()), 1);
    EXPECT_TRUE(ImageBytes(chart) == image);
    EXPECT_EQ(CountGdiObjects(), objects);

    const Bytes metafile = Contents(wmf);
    // The 22 bytes of a placeable metafile header: the key with its low word first, a zero handle,
    // the left and top edges, then right and bottom at 1000 units to the inch. 10000 / 2540 * 1000
    // gives 3937, and 7500 gives 2952.8, cut to 2952. The last word is the exclusive or of the ten
    // before it.
    EXPECT_THAT((At<std::array<WORD, 11>>(metafile, 0)),
                ElementsAre(0xCDD7, 0x9AC6, 0, 0, 0, 3937, 2952, 1000, 0, 0, 0x5010));
    // The metafile's own header starts after those 22 bytes and holds, at its offset 6, the size
    // in words of two bytes.
    EXPECT_EQ(metafile.size(), 22 + 2 * At<DWORD>(metafile, 22 + 6));

    const Bytes bitmap = Contents(bmp);
    // A copy: the header is packed, and a reference to its size would be misaligned.
    const DWORD fileSize = At<BITMAPFILEHEADER>(bitmap, 0).bfSize;
    EXPECT_EQ(fileSize, bitmap.size());
    // 54 is the file header of 14 bytes plus the info header of 40, with no palette between them
    // and the pixels. A row of 640 pixels needs no padding.
    EXPECT_EQ(bitmap.size(), 54u + 640 * 480 * At<BITMAPINFOHEADER>(bitmap, 14).biBitCount / 8);
}

TEST_F(Export, AHugeMetafileKeepsItsPhysicalSize) {
    // 900000 is about 354 inches. At 1000 units to the inch that would be some 354000, far beyond
    // the 32767 a short can hold, so the units per inch have to shrink with the size.
    const SIZE size{900000, 90000};
    const std::string path = FreshPath("huge.wmf");
    ASSERT_EQ(QGcopymetatofile(chart, &size, path.c_str()), 1);
    const auto [right, bottom, perInch] = At<std::array<short, 3>>(Contents(path), 10);
    // At about 92 units to the inch, one unit is some 28 hundredths of a millimetre, so a
    // tolerance of 50 allows for rounding to whole units but not for a wrong scale.
    EXPECT_NEAR(2540.0 * right / perInch, size.cx, 50);
    EXPECT_NEAR(2540.0 * bottom / perInch, size.cy, 50);
}

TEST_F(Export, ARefusedExportLeavesAnExistingFileAlone) {
    // The values sit just outside the limits: 31 and 2001 pixels against 32 and 2000, and 4001 by
    // 400 or 2000 by 199 against a ratio of 10 to 1. Two negative sides are reported as a bad
    // dimension, but one negative side as a bad ratio.
    const struct {
        FileExporter exporter;
        SIZE size;
        int diagnostic;
    } cases[] = {
        {QGcopymetatofile, {0, 400}, QGERR_EXPORTDIMENSION},
        {QGcopymetatofile, {-400, -400}, QGERR_EXPORTDIMENSION},
        {QGcopymetatofile, {-400, 400}, QGERR_EXPORTASPECT},
        {QGcopymetatofile, {4001, 400}, QGERR_EXPORTASPECT},
        {QGcopybitmaptofile, {31, 50}, QGERR_BITMAPDIMENSION},
        {QGcopybitmaptofile, {2000, 199}, QGERR_EXPORTASPECT},
        {QGcopyjpegtofile, {2001, 1000}, QGERR_BITMAPDIMENSION},
        {QGcopypngtofile, {100, 0}, QGERR_BITMAPDIMENSION},
    };
    const std::string path = FreshPath("kept");
    // A single known byte, so that an export that opens the file before it has checked its
    // arguments is caught at the end.
    ASSERT_TRUE(WriteWholeFile(path.c_str(), Bytes{1}));
    DebugLog log;
    for (const auto& c : cases) {
        EXPECT_EQ(c.exporter(chart, &c.size, path.c_str()), 0);
        EXPECT_THAT(log.Take(), ElementsAre(c.diagnostic)) << "case " << &c - cases;
    }
    for (const FileExporter exporter : kFileExporters) {
        EXPECT_EQ(exporter(chart, &kPixels, nullptr), 0);
        EXPECT_EQ(exporter(chart, nullptr, path.c_str()), 0);
        // The two calls log one diagnostic between them.
        EXPECT_THAT(log.Take(), ElementsAre(QGERR_NULLFILENAME));
    }
    // From here on the size and the path are good and the chart itself cannot be exported, so the
    // refusal comes later in the work. This stays last because nothing restores the data.
    SpoilData();
    for (const FileExporter exporter : kFileExporters) {
        EXPECT_EQ(exporter(chart, &kPixels, path.c_str()), 0);
    }
    EXPECT_EQ(QGcopymetatoclipboard(chart, &kPixels), 0);
    EXPECT_EQ(Contents(path), Bytes{1});
}

TEST_F(Export, DiskErrorsFailAndSomeOfferARetry) {
    {
        ModalUser user;
        for (const FileExporter exporter : kFileExporters) {
            EXPECT_EQ(exporter(chart, &kPixels, "exports\\missing\\file"), 0);
        }
        // All four exports fail, but just two of them show a box; the others report the failure by
        // their result alone.
        EXPECT_THAT(user.messages, ElementsAre(StartsWith("Error attempting to open"),
                                               StartsWith("Error attempting to open")));
    }
    // The answer repairs the cause while the box is open, so Retry must succeed within the same
    // call.
    const ModalUser user({[](const DialogUser& box) {
        CreateDirectoryA("exports\\missing", nullptr);
        box.Click({IDRETRY});
    }});
    EXPECT_EQ(QGcopybitmaptofile(chart, &kPixels, "exports\\missing\\file"), 1);
    // The file goes first, since a directory must be empty to be removed. Other tests count on
    // this directory being absent, and deleting the file also proves that it was written.
    EXPECT_TRUE(DeleteFileA("exports\\missing\\file") && RemoveDirectoryA("exports\\missing"));
}

TEST_F(Export, BlocksHoldTheEncodedFile) {
    HGLOBAL block = nullptr;
    // Takes the exporter as a parameter because the JPEG and PNG functions share this calling
    // pattern. A refused export leaves no block and yields no bytes, which the checks for empty()
    // below rely on.
    const auto encode = [&](auto exporter, SIZE size) {
        const DWORD length = exporter(chart, &size, &block);
        return block ? TakeBlock(block, length) : Bytes();
    };
    const Bytes fine = encode(QGcopyjpegtohglobal, kPixels);
    EXPECT_EQ(At<WORD>(fine, fine.size() - 2), 0xD9FF);  // the end-of-image marker
    chart.Set(QGP_nJPEGQUALITY, 10);
    EXPECT_LT(encode(QGcopyjpegtohglobal, kPixels).size(), fine.size());

    // A PNG may have any size that the codec takes; its refusal must not end the host.
    EXPECT_THAT((At<std::array<BYTE, 8>>(encode(QGcopypngtohglobal, {3000, 20}), 16)),
                ElementsAre(0, 0, 0x0B, 0xB8, 0, 0, 0, 20));
    // One pixel wider than the million that libpng accepts by default. The sizes on the next line
    // would also overflow any 32-bit count of pixels.
    EXPECT_TRUE(encode(QGcopypngtohglobal, {1'000'001, 1}).empty());
    EXPECT_TRUE(encode(QGcopypngtohglobal, {INT_MAX, INT_MAX}).empty());
}

class PngExport : public ExportFixture {
protected:
    // Red, green, blue and opacity, row by row from the top.
    static Bytes DecodePng(const Bytes& file, SIZE& size) {
        // Uses libpng's simplified reader. The format has to be set between the two calls, because
        // PNG_IMAGE_SIZE depends on it. On failure the result is empty and size keeps its old
        // value, so callers must check one of them.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
            return {};
        }
        image.format = PNG_FORMAT_RGBA;
        Bytes pixels(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means rows packed without gaps, as the comparison with DecodeBmp
        // needs.
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
            return {};
        }
        size = {static_cast<LONG>(image.width), static_cast<LONG>(image.height)};
        return pixels;
    }

    // The same, from a BMP file of 24 or 32 bits per pixel, all opaque.
    static Bytes DecodeBmp(const Bytes& file) {
        const auto header = At<BITMAPINFOHEADER>(file, sizeof(BITMAPFILEHEADER));
        const std::size_t pixelBytes = header.biBitCount / 8;
        // Rows are padded to a multiple of four bytes: 203 pixels of 24 bits take 609 bytes, and
        // (4872 + 31) / 32 * 4 gives 612.
        const std::size_t stride = (header.biWidth * header.biBitCount + 31) / 32 * 4;
        const std::size_t offset = At<BITMAPFILEHEADER>(file, 0).bfOffBits;
        Bytes pixels;
        // The file stores the bottom row first, so reading from the last stored row down gives the
        // picture from the top. A height of zero or less yields no pixels.
        for (int y = header.biHeight - 1; y >= 0; --y) {
            for (int x = 0; x < header.biWidth; ++x) {
                // Bytes are stored blue, green, red and are turned round here. at() throws on a
                // file that is too short, which fails the test instead of reading past the end.
                const std::uint8_t* pixel = &file.at(offset + y * stride + x * pixelBytes);
                pixels.insert(pixels.end(), {pixel[2], pixel[1], pixel[0], 255});
            }
        }
        return pixels;
    }
};

// Calm pictures of flat colour and busy ones of many edges are compressed in different ways; at sizes where
// the interlaced passes end in part rows, a file of either kind must hold every pixel of the bitmap.
TEST_F(PngExport, HoldsEveryPixelOfTheBitmap) {
    Chart contour(host, QGO_SGRAPH, 600, 400);
    constexpr int kSide = 30;
    std::vector<float> east;
    std::vector<float> north;
    std::vector<float> heights;
    // Each row of the grid becomes one subset of 30 points, with x running along the columns. The
    // heights lie between -1 and 1, so contours 0.1 apart give about twenty bands and thus many
    // edges.
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            east.push_back(column);
            north.push_back(row);
            heights.push_back(std::sin(column * 0.4f) * std::cos(row * 0.3f));
        }
    }
    contour.Set({{QGP_nSUBSETS, kSide}, {QGP_nPOINTS, kSide}, {QGP_nALLOWCONTOURCOLORS, 1}})
        .Set(QGP_dwDESKFORECOLOR, kDeskColor)
        .Set(QGP_nPLOTTINGMETHOD, QGPM_CONTOURCOLORS)
        .SetDouble(QGP_dMANUALZSPACING, 0.1)
        .SetFloats(QGP_faXDATA, east)
        .SetFloats(QGP_faYDATA, north)
        .SetFloats(QGP_faZDATA, heights)
        .Build();

    // Interlacing works on blocks of 8 by 8 pixels. 640 by 480 fills them exactly, while 203 by
    // 151 leaves 3 columns and 7 rows over. At 5 by 3 the third pass, which starts in the fifth
    // row, has no pixels at all.
    const struct {
        Chart& picture;
        SIZE size;
        int interlace;
    } cases[] = {
        {chart, {203, 151}, 1},   {chart, {640, 480}, 0}, {chart, {640, 480}, 1}, {contour, {203, 151}, 1},
        {contour, {640, 480}, 1}, {contour, {97, 61}, 0}, {chart, {5, 3}, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << &test - cases);
        // The settings stay on the chart from one case to the next, so each case has to set the
        // interlacing anew.
        test.picture.Set({{QGP_nPNGINTERLACE, test.interlace}, {QGP_nPNGTRANSPARENT, 1}})
            .Set(QGP_dwPNGTRANSPARENTCOLOR, kDeskColor);
        const std::string bmp = FreshPath("pixels.bmp");
        const std::string png = FreshPath("pixels.png");
        ASSERT_EQ(QGcopypngtofile(test.picture, &test.size, png.c_str()), 1);
        // A bitmap must be at least 32 pixels wide, so for the 5 by 3 picture the expected result
        // is 0.
        ASSERT_EQ(QGcopybitmaptofile(test.picture, &test.size, bmp.c_str()), test.size.cx >= 32);

        SIZE size{};
        const Bytes decoded = DecodePng(Contents(png), size);
        ASSERT_EQ(std::pair(size.cx, size.cy), std::pair(test.size.cx, test.size.cy));
        // Offset 28 is the last byte of the header chunk's contents, which start at 16 and are 13
        // bytes long.
        EXPECT_EQ(Contents(png)[28], test.interlace);  // the interlace method of the header
        if (test.size.cx < 32) {
            continue;  // too small for a bitmap export
        }
        Bytes expected = DecodeBmp(Contents(bmp));
        std::size_t transparent = 0;
        for (std::size_t i = 0; i < expected.size(); i += 4) {
            // The PNG marks the desk colour as transparent but keeps its red, green and blue, so
            // just the opacity of these pixels changes in the expected picture.
            if (RGB(expected[i], expected[i + 1], expected[i + 2]) == kDeskColor) {
                expected[i + 3] = 0;
                ++transparent;
            }
        }
        // Without a single desk pixel the comparison would pass without having tested
        // transparency.
        EXPECT_GT(transparent, 0u);
        EXPECT_TRUE(decoded == expected);
    }
}

// Rows longer than the stretches in which a calm picture is compressed still make a file that decodes.
TEST_F(PngExport, DecodesWithRowsOfAnyLength) {
    for (const int interlace : {0, 1}) {
        SCOPED_TRACE(interlace);
        chart.Set(QGP_nPNGINTERLACE, interlace);
        // Even at three bytes per pixel, such a row takes 90000 bytes.
        const SIZE wide{30000, 3};
        HGLOBAL block = nullptr;
        const DWORD length = QGcopypngtohglobal(chart, &wide, &block);
        ASSERT_TRUE(block);
        SIZE size{};
        EXPECT_FALSE(DecodePng(TakeBlock(block, length), size).empty());
        EXPECT_EQ(std::pair(size.cx, size.cy), std::pair(wide.cx, wide.cy));
    }
}

// A file holds the header, the transparency, the time and the maker's name before the pixels, and ends with
// the closing chunk; every chunk's check sum fits its type and contents.
TEST_F(PngExport, HoldsItsChunksInOrder) {
    // The transparency chunk is there because of this setting, so the list of types below depends
    // on it.
    chart.Set({{QGP_nPNGTRANSPARENT, 1}, {QGP_dwPNGTRANSPARENTCOLOR, kDeskColor}});
    const std::string png = FreshPath("chunks.png");
    ASSERT_EQ(QGcopypngtofile(chart, &kPixels, png.c_str()), 1);
    const Bytes file = Contents(png);
    // PNG numbers have their high byte first. An offset past the end throws.
    const auto number = [&](std::size_t at) {
        return std::uint32_t{file.at(at)} << 24 | file.at(at + 1) << 16 | file.at(at + 2) << 8 |
               file.at(at + 3);
    };
    std::vector<std::string> types;
    std::string text;
    for (const PngChunk& chunk : PngChunks(file)) {
        const auto [type, at, length] = chunk;
        // The last chunk found may claim more bytes than the file has, so this has to hold before
        // its contents are read below. The 12 are the length, the type and the check sum, four
        // bytes each.
        ASSERT_LE(at + 12 + length, file.size());
        // Neighbours of the same type count once, because the pixels may be spread over several
        // IDAT chunks.
        if (types.empty() || types.back() != type) {
            types.push_back(type);
        }
        if (type == "tEXt") {
            text.assign(file.begin() + at + 8, file.begin() + at + 8 + length);
        }
        // The check sum covers the four bytes of the type and the contents, but not the length
        // field, hence the start at 4 and the count of 4 + length.
        EXPECT_EQ(number(at + 8 + length), crc32(0, &file[at + 4], static_cast<uInt>(4 + length))) << type;
    }
    EXPECT_THAT(types, ElementsAre("IHDR", "tRNS", "tIME", "tEXt", "IDAT", "IEND"));
    // The keyword and the text are separated by a zero byte, so the length is given: 8 + 1 + 8 =
    // 17. Without it the string would end after the keyword.
    EXPECT_EQ(text, std::string("Software\0QGGraphs", 17));
}

// An export draws on white, where a desk that is not filled leaves it, whatever an earlier export of the
// same size drew there.
TEST_F(PngExport, StartsOnWhite) {
    SIZE size{300, 200};
    const auto corner = [&] {
        const std::string png = FreshPath("white.png");
        EXPECT_EQ(QGcopypngtofile(chart, &size, png.c_str()), 1);
        SIZE decodedSize{};
        const Bytes pixels = DecodePng(Contents(png), decodedSize);
        // A file that does not decode gives a colour that equals neither of the expected ones.
        return pixels.size() < 3 ? COLORREF(CLR_INVALID) : RGB(pixels[0], pixels[1], pixels[2]);
    };
    // This export has to come first: it leaves yellow in the corner, which the next one of the
    // same size must not show.
    EXPECT_EQ(corner(), kDeskColor);
    chart.Set(QGP_dwDESKFORECOLOR, QGCOLOR_INHERIT).Build();
    EXPECT_EQ(corner(), RGB(255, 255, 255));
}

TEST_F(Export, TheClipboardGetsEachFormat) {
    // 70000 does not fit in 16 bits, which matters for the object header checked below.
    const SIZE paper{70000, 30000};
    ASSERT_EQ(QGcopymetatoclipboard(chart, &paper), 1);
    const auto picture = At<METAFILEPICT>(OnClipboard(CF_METAFILEPICT), 0);
    EXPECT_EQ(std::tuple(picture.mm, picture.xExt, picture.yExt), std::tuple(MM_ANISOTROPIC, 70000, 30000));
    // The metafile still belongs to the clipboard, so it has to be read before the next copy
    // replaces it.
    EXPECT_TRUE(ReadDrawing(picture.hMF).Shows("Sales"));

    ASSERT_EQ(QGcopyjpegtoclipboard(chart, &kPixels), 1);
    EXPECT_EQ(At<BITMAPINFOHEADER>(OnClipboard(CF_DIB), 0).biWidth, kPixels.cx);
    // Each copy replaces everything the one before had put there.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_METAFILEPICT));

    ASSERT_EQ(QGcopypngtoclipboard(chart, &kPixels), 1);
    // Starts at offset 1, since the signature has one other byte before these letters.
    EXPECT_THAT((At<std::array<char, 3>>(OnClipboard(RegisterClipboardFormatA("PNG")), 1)),
                ElementsAre('P', 'N', 'G'));

    ASSERT_EQ(QGcopyoletoclipboard(chart, &paper), 1);
    const Bytes native = OnClipboard(RegisterClipboardFormatA("Native"));
    // The header is five words, so the width keeps just its low 16 bits: 70000 - 65536 = 4464. The
    // stored chart follows directly after these 10 bytes.
    ASSERT_THAT((At<std::array<WORD, 5>>(native, 0)), ElementsAre(0xDEDE, 1, QGO_GRAPH, 4464, 30000));
    EXPECT_TRUE(Bytes(native.begin() + 10, native.end()) == chart.Store());
    Bytes owner{'T', 'e', 's', 't'};
    owner.resize(40);
    EXPECT_EQ(OnClipboard(RegisterClipboardFormatA("OwnerLink")), owner);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));
}

// A bad size leaves the clipboard alone; a copy that fails later leaves it empty, never with an older object.
TEST_F(Export, AnEmbeddedObjectIsWholeOrAbsent) {
    // Serves as a marker: it is still there if the clipboard was left alone, and gone if a copy
    // got as far as emptying it.
    EXPECT_TRUE(Clipboard(nullptr).Put(CF_TEXT, CopyToGlobal(Bytes{'o', 'l', 'd', 0})));
    DebugLog log;
    const SIZE flat{15000, 0};
    EXPECT_EQ(QGcopyoletoclipboard(chart, &flat), 0);
    EXPECT_THAT(log.Take(), ElementsAre(QGERR_EXPORTDIMENSION));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));

    const SIZE paper{15000, 10000};
    // With a valid size the copy passes the first check and fails on the chart, by which time the
    // old text must be gone.
    SpoilData();
    EXPECT_EQ(QGcopyoletoclipboard(chart, &paper), 0);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_METAFILEPICT));
}

TEST_F(Export, AScalableMetafileIgnoresFixedFonts) {
    // Gives the font height of the last text drawn in the metafile. The export may set the option
    // aside while it draws, but the chart must still have its own value afterwards.
    const auto titleHeight = [&](int fixedFonts) {
        const SIZE paper{15000, 10000};
        QGcopymetatoclipboard(chart.Set(QGP_nFIXEDFONTS, fixedFonts), &paper);
        EXPECT_EQ(chart.Get(QGP_nFIXEDFONTS), fixedFonts);
        return ReadDrawing(At<METAFILEPICT>(OnClipboard(CF_METAFILEPICT), 0).hMF).texts.back().font.lfHeight;
    };
    EXPECT_EQ(titleHeight(1), titleHeight(0));
}

TEST_F(Export, AChartThatIsNotOnShowReturnsToItsOwnLayout) {
    Chart windowless(QGO_GRAPH);
    Style(windowless);
    // Built at a size and shape unlike any export below, so that a layout left over from an export
    // would change the image.
    windowless.Set(QGP_nALLOWDATAHOTSPOTS, 1).Build(300, 700);
    const Bytes image = ImageBytes(windowless);
    ASSERT_EQ(QGcopypngtofile(windowless, &kPixels, FreshPath("windowless.png").c_str()), 1);
    EXPECT_TRUE(ImageBytes(windowless) == image);
    // Building without a size must use the chart's own 300 by 700 again, not the 640 by 480 of the
    // export.
    windowless.Build();
    EXPECT_TRUE(ImageBytes(windowless) == image);

    // The scalable formats rebuild the image at once, and at its own size, not at that of the paper.
    const SIZE paper{10000, 7500};
    ASSERT_EQ(QGcopymetatofile(windowless, &paper, FreshPath("windowless.wmf").c_str()), 1);
    EXPECT_TRUE(ImageBytes(windowless) == image);
    ASSERT_EQ(QGcopymetatoclipboard(windowless, &paper), 1);
    EXPECT_TRUE(ImageBytes(windowless) == image);
    ASSERT_EQ(QGcopyoletoclipboard(windowless, &paper), 1);
    EXPECT_TRUE(ImageBytes(windowless) == image);
}

TEST_F(Export, RasterImagesIncludeGradientBackgrounds) {
    // Start and end colour are the same, so the gradient is one even blue and the result does not
    // depend on where a pixel lies.
    chart.Set({{QGP_nBITMAPGRADIENTMODE, 1},
               {QGP_dwDESKFORECOLOR, 1},
               {QGP_nDESKGRADIENTSTYLE, 1},
               {QGP_dwDESKGRADIENTSTART, RGB(0, 0, 200)},
               {QGP_dwDESKGRADIENTEND, RGB(0, 0, 200)}});
    const std::string path = FreshPath("gradient.bmp");
    ASSERT_EQ(QGcopybitmaptofile(chart, &kPixels, path.c_str()), 1);
    // Offset 54 is the first pixel of the bottom row, with blue as its first byte. The limit of
    // 190 leaves some room below the 200 asked for.
    EXPECT_THAT((At<std::array<BYTE, 3>>(Contents(path), 54)), ElementsAre(testing::Gt(190), 0, 0));
}

}  // namespace
}  // namespace qg::test
