// An everyday bar graph, where layout and text are all the work.
#include <png.h>

#include "Data.h"
#include "Stopwatch.h"
#include "support/Chart.h"

namespace qg::bench {
namespace {

// libpng alone, with the library's default settings: RGB, interlaced, default compression.
void EncodePng(const Screen& screen) {
    test::Bytes file;
    png_structp codec = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(codec);
    const auto append = [](png_structp writer, png_byte* bytes, std::size_t count) {
        auto& sink = *static_cast<test::Bytes*>(png_get_io_ptr(writer));
        sink.insert(sink.end(), bytes, bytes + count);
    };
    png_set_write_fn(codec, &file, append, [](png_structp) {});
    png_set_IHDR(codec, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(codec, info);
    png_set_bgr(codec);
    png_set_filler(codec, 0, PNG_FILLER_AFTER);
    for (int passes = png_set_interlace_handling(codec); passes > 0; --passes) {
        for (int y = 0; y < kHeight; ++y) {
            png_write_row(codec, screen.Pixels() + y * kWidth * sizeof(RGBQUAD));
        }
    }
    png_write_end(codec, info);
    png_destroy_write_struct(&codec, &info);
}

}  // namespace

void MeasureSmallChart(const Report& report) {
    const test::Host host(kWidth, kHeight);
    const Screen screen;
    const std::vector<float> values = Scattered(4 * 12, 1);
    test::Chart chart(host, QGO_GRAPH, kWidth, kHeight);
    chart.Set({{QGP_nSUBSETS, 4},
               {QGP_nPOINTS, 12},
               {QGP_nPLOTTINGMETHOD, QGPM_BAR},
               {QGP_nGRAPHTABLEMODE, QGGT_BOTH},
               {QGP_nDATAPRECISION, 1}});
    const Action build = [&] { chart.SetFloats(QGP_faYDATA, values).Build(kWidth, kHeight); };
    const Action play = [&] { screen.Play(chart); };
    report.Compare({"Bar graph of 4 x 12 with its table: a build", build, "playing its image", play, 2});

    build();
    const Action exportPng = [&] {
        const SIZE size{kWidth, kHeight};
        HGLOBAL block = nullptr;
        QGcopypngtohglobal(chart, &size, &block);
        GlobalFree(block);
    };
    const Action playAndEncode = [&] {
        play();
        EncodePng(screen);
    };
    report.Compare(
        {"PNG of that bar graph into memory", exportPng, "playing and libpng", playAndEncode, 1.5});
}

}  // namespace qg::bench
