// The damaged-stream attack. Its inputs are numbered: first the damaged whole streams, for QGload, then the
// partial ones, for QGloadpartial, then the damaged chart files, each for QGloadfromfile and then for
// QGcreatefromfile. Each form's damage is every truncation, every byte set to a few telling values, and a
// number of seeded splices. The longest truncation is the form itself, which must load. What a chart that a
// load gave stores must load again. Some of these charts are built and exported too, which must take no
// longer than a load may, and then their looks, and some of their files, must come back too.
#include "fuzz/Attack.h"

#include <qggraphs.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz/Monitor.h"
#include "fuzz/Samples.h"
#include "support/EveryProperty.h"

namespace qg::fuzz {
namespace {

using test::Bytes;

constexpr char kChartFile[] = "attack.tmp";
constexpr char kExportFile[] = "attack-export.tmp";
constexpr char kSavedFile[] = "attack-saved.tmp";
constexpr RECT kChartRect{0, 0, 480, 360};
constexpr SIZE kPixels{kChartRect.right, kChartRect.bottom};
constexpr SIZE kPaper{8000, 6000};
constexpr std::size_t kSplicesPerForm = 1500;
// Every refused load has its stream compared; one in this many has every property compared too.
constexpr int kSnapshotEvery = 16;
// One accepted load in this many is built and exported, and then has its look checked too; one of those in
// this many has its files written and loaded again as well.
constexpr int kExportEvery = 4;
constexpr int kFilesEvery = 8;
constexpr double kMostSeconds = 1;

enum Path { kLoad, kLoadPartial, kLoadFromFile, kCreateFromFile };
enum class Export { kNone, kPicture, kMetafile };
constexpr const char* kPathNames[] = {"QGload", "QGloadpartial", "QGloadfromfile", "QGcreatefromfile"};

// Every property with a value of its own, then data in every cell, every label and a run of annotations.
void Enrich(test::Chart& chart) {
    constexpr int kAnnotations = 12;
    test::Scramble(chart);
    const int points = chart.Get(QGP_nPOINTS);
    const int cells = chart.Get(QGP_nSUBSETS) * points;
    for (const auto& [floats, doubles, scale] :
         {std::tuple{QGP_faXDATA, QGP_daXDATA, 1.0}, std::tuple{QGP_faYDATA, QGP_daYDATA, 7.5},
          std::tuple{QGP_faZDATA, QGP_daZDATA, 0.25}}) {
        std::vector<double> values;
        for (int cell = 0; cell < cells; ++cell) {
            values.push_back(1 + cell % points + scale * (cell / points) + (cell % 3) / 8.0);
        }
        const std::vector<float> singles(values.begin(), values.end());
        QGvset(chart, doubles, values.data(), cells);
        QGvset(chart, floats, singles.data(), cells);
    }
    for (int cell = 0; cell < cells; ++cell) {
        const std::string text = "Label " + std::to_string(cell);
        for (const UINT id : {QGP_szaSUBSETLABELS, QGP_szaPOINTLABELS, QGP_szaDATAPOINTLABELS}) {
            QGvsetcell(chart, id, cell, text.c_str());
        }
    }
    std::vector<double> places;
    std::vector<int> types;
    for (int i = 0; i < kAnnotations; ++i) {
        places.push_back(1 + i % points + i / 4.0);
        types.push_back(i % 3 == 0 ? QGAT_STARTTEXT : QGAT_CALLOUT);
        const std::string text = "Note " + std::to_string(i);
        for (const UINT id :
             {QGP_szaGRAPHANNOTATIONTEXT, QGP_szaXAXISANNOTATIONTEXT, QGP_szaYAXISANNOTATIONTEXT,
              QGP_szaVERTLINEANNOTATIONTEXT, QGP_szaHORZLINEANNOTATIONTEXT}) {
            QGvsetcell(chart, id, i, text.c_str());
        }
    }
    for (const UINT id :
         {QGP_daGRAPHANNOTATIONX, QGP_daGRAPHANNOTATIONY, QGP_daGRAPHANNOTATIONZ, QGP_daXAXISANNOTATION,
          QGP_daYAXISANNOTATION, QGP_daVERTLINEANNOTATION, QGP_daHORZLINEANNOTATION}) {
        QGvset(chart, id, places.data(), kAnnotations);
    }
    QGvset(chart, QGP_naGRAPHANNOTATIONTYPE, types.data(), kAnnotations);
    // The 3-D graph streams the host's polygons only while it draws them.
    if (chart.Get(QGP_nOBJECTTYPE) == QGO_SGRAPH3D) {
        constexpr int kPolygons = 16;
        std::vector<PolygonRecord> polygons;
        for (int i = 0; i < kPolygons; ++i) {
            const float x = -8.F + static_cast<float>(i);
            polygons.push_back({{{x, 0, 0}, {x, 5, 1}, {x + 1, 5, 2}, {x + 1, 0, 3}},
                                3 + i % 2,
                                RGB(15 * i, 90, 240 - 15 * i),
                                0,
                                0});
        }
        chart.Set(QGP_nPOLYMODE, QGPLY_USERPOLYGONS);
        if (QGvset(chart, QGP_aPOLYGONDATA, polygons.data(), kPolygons) != 1) {
            throw std::runtime_error("the attack's polygons were refused");
        }
    }
}

// One form's inputs: each truncation, up to the whole form, each byte set to each telling value unless that
// leaves it as it was, and seeded splices with another chart's form of the same kind.
class Damages {
public:
    Damages(Bytes intact, Bytes other, std::uint32_t seed)
        : m_intact(std::move(intact)), m_other(std::move(other)), m_seed(seed) {}

    std::size_t Count() const { return m_intact.size() * (1 + kValues) + 1 + kSplicesPerForm; }

    const Bytes& Intact() const { return m_intact; }

    // Nothing where a change would leave the byte as it was, or repeat another change of it.
    std::optional<Bytes> Make(std::size_t index) const {
        const std::size_t size = m_intact.size();
        if (index <= size) {
            Trace("truncated to", index);
            return Bytes(m_intact.begin(), m_intact.begin() + index);
        }
        index -= size + 1;
        if (index < size * kValues) {
            const std::size_t at = index / kValues;
            const std::uint8_t byte = m_intact[at];
            const std::array<std::uint8_t, kValues> values = {0, 0xFF, static_cast<std::uint8_t>(byte + 1),
                                                              static_cast<std::uint8_t>(byte ^ 0x80)};
            const std::uint8_t value = values[index % kValues];
            if (value == byte || std::find(values.begin(), values.begin() + index % kValues, value) !=
                                     values.begin() + index % kValues) {
                return std::nullopt;
            }
            Trace("byte", at, "from", +byte, "to", +value);
            Bytes bytes = m_intact;
            bytes[at] = value;
            return bytes;
        }
        return Splice(index - size * kValues);
    }

private:
    static constexpr std::size_t kValues = 4;

    Bytes Splice(std::size_t index) const {
        Dice dice(m_seed + static_cast<std::uint32_t>(index));
        const bool swap = dice.OneIn(2);
        const Bytes& a = swap ? m_other : m_intact;
        const Bytes& b = swap ? m_intact : m_other;
        const auto at = [&](const Bytes& bytes) {
            return static_cast<std::ptrdiff_t>(dice.Below(bytes.size() + 1));
        };
        // Mostly short runs, the length of a field or a few.
        const auto run = [&] {
            return static_cast<std::ptrdiff_t>(dice.Pick({1, 2, 4, 8, 12, 16, 64, 300}));
        };
        Bytes bytes = m_intact;
        switch (dice.Below(4)) {
            case 0: {
                const auto head = at(a), tail = at(b);
                Trace("joined", swap, head, tail);
                bytes.assign(a.begin(), a.begin() + head);
                bytes.insert(bytes.end(), b.begin() + tail, b.end());
                break;
            }
            case 1: {
                const auto from = at(bytes), length = std::min(run(), std::ssize(bytes) - from),
                           to = at(bytes);
                Trace("copied", from, length, to);
                const Bytes piece(bytes.begin() + from, bytes.begin() + from + length);
                bytes.insert(bytes.begin() + to, piece.begin(), piece.end());
                break;
            }
            case 2: {
                const auto from = at(bytes), length = std::min(run(), std::ssize(bytes) - from);
                Trace("dropped", from, length);
                bytes.erase(bytes.begin() + from, bytes.begin() + from + length);
                break;
            }
            default: {
                // The other chart's bytes in the same place, where the two streams' fields mostly line up.
                const auto from = at(bytes),
                           length = std::min({run(), std::ssize(bytes) - from,
                                              std::ssize(m_other) - std::min(from, std::ssize(m_other))});
                Trace("overlaid", from, length);
                std::copy_n(m_other.begin() + from, std::max<std::ptrdiff_t>(length, 0),
                            bytes.begin() + from);
            }
        }
        return bytes;
    }

    Bytes m_intact;
    Bytes m_other;
    std::uint32_t m_seed;
};

class Attack {
public:
    explicit Attack(int type) : m_type(type), m_target(m_host, type, kChartRect.right, kChartRect.bottom) {
        test::Chart source(type);
        Enrich(source);
        test::Chart other(type);
        Dice dice(static_cast<std::uint32_t>(type));
        Furnish(dice, other);
        m_forms.emplace_back(source.Store(), other.Store(), 1'000'000);
        m_forms.emplace_back(source.Store(true), other.Store(true), 2'000'000);
        m_forms.emplace_back(test::ChartFile(type, source.Store()), test::ChartFile(type, other.Store()),
                             3'000'000);

        // The chart that the loads go into, in the state of a chart that a host has built.
        Dice furnishing(static_cast<std::uint32_t>(type) + 1);
        Furnish(furnishing, m_target);
        QGvsetcell(m_target, QGP_szaCUSTOMMENUTEXT, 0, "Kept");
        QGreinitialize(m_target);
        QGresetimage(m_target, 0, 0);
        m_before = m_target.Store();
        m_host.onMessage = [this](UINT message, WPARAM, LPARAM) {
            m_parentNotices += message == WM_PARENTNOTIFY;
            return false;
        };
        std::cout << "attack " << type << ": " << Count() << " inputs, of streams of "
                  << source.Store().size() << " and " << source.Store(true).size() << " bytes" << std::endl;
    }

    std::size_t Count() const { return m_forms[0].Count() + m_forms[1].Count() + 2 * m_forms[2].Count(); }

    // False when the input failed.
    bool Run(std::size_t index) {
        const auto [path, damage] = Find(index);
        const Damages& form = m_forms[std::min<int>(path, 2)];
        const std::optional<Bytes> input = form.Make(damage);
        if (!input) {
            return true;
        }
        std::cout << "input " << m_type << ' ' << index << ' ' << kPathNames[path] << std::flush;
        m_verdict.clear();
        Dice dice(static_cast<std::uint32_t>(index));
        const bool sampled = path != kCreateFromFile && dice.OneIn(kSnapshotEvery);
        const Export exported = !dice.OneIn(kExportEvery) ? Export::kNone
                                : dice.OneIn(2)           ? Export::kPicture
                                                          : Export::kMetafile;
        const bool files = exported != Export::kNone && dice.OneIn(kFilesEvery);
        if (sampled && !m_snapshot) {
            m_snapshot = test::TakeSnapshot(m_target);
        }
        BeginStep();
        const bool loaded = Load(path, *input);
        if (const double seconds = StepCpuSeconds(); seconds > kMostSeconds) {
            Fail("took " + std::to_string(seconds) + " s");
        }
        if (*input == form.Intact()) {
            Intact(path, loaded);
        }
        if (path != kCreateFromFile) {
            loaded ? Accepted(exported, files) : Refused(sampled);
        }
        std::cout << (m_verdict.empty() ? loaded ? " loaded" : " refused" : " FAILED:" + m_verdict)
                  << std::endl;
        return m_verdict.empty();
    }

private:
    std::pair<Path, std::size_t> Find(std::size_t index) const {
        for (const Path path : {kLoad, kLoadPartial}) {
            if (index < m_forms[path].Count()) {
                return {path, index};
            }
            index -= m_forms[path].Count();
        }
        const std::size_t files = m_forms[2].Count();
        return {index < files ? kLoadFromFile : kCreateFromFile, index % files};
    }

    void Fail(const std::string& what) { m_verdict += ' ' + what + ';'; }

    // A form as it was stored loads. A stream, which its load does not reinitialise, gives back what it
    // holds.
    void Intact(Path path, bool loaded) {
        if (!loaded) {
            Fail("its intact form was refused");
        } else if (path == kLoad && m_target.Store() != m_forms[kLoad].Intact()) {
            Fail("its intact form loaded as other bytes");
        } else if (path == kLoadPartial && m_target.Store(true) != m_forms[kLoadPartial].Intact()) {
            Fail("its intact partial form loaded as other bytes");
        }
    }

    bool Load(Path path, const Bytes& input) {
        if (path == kLoad || path == kLoadPartial) {
            return m_target.Load(input, path == kLoadPartial);
        }
        std::ofstream(kChartFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
        if (path == kLoadFromFile) {
            return CALL(QGloadfromfile, static_cast<HWND>(m_target), kChartFile);
        }
        m_host.TakeCodes();
        m_parentNotices = 0;
        const HWND created =
            CALL(QGcreatefromfile, kChartFile, m_host.Window(), &kChartRect, test::kControlId + 1);
        if (!created && (m_parentNotices != 0 || !m_host.TakeCodes().empty())) {
            Fail("a refused chart file made a window come and go");
        }
        if (created) {
            ComesBack(created);
            QGdestroy(created);
        }
        return created;
    }

    // Whatever a chart that a load gave stores must come back, and its look and its files when asked.
    void ComesBack(HWND chart, bool look = false, bool files = false) {
        for (const std::string& fault :
             {test::ReloadFault(chart, look), files ? test::FileFault(chart, kSavedFile) : ""}) {
            // The failures are told apart by their words; the figures of where two streams part are traced.
            if (!fault.empty()) {
                const std::size_t figures = std::min(fault.find(" ("), fault.size());
                Trace(std::string_view(fault).substr(figures));
                Fail(fault.substr(0, figures));
            }
        }
    }

    // A host builds a chart that it has loaded, and shows or exports it.
    void BuildAndExport(Export as) {
        BeginStep();
        CALL(QGreinitialize, static_cast<HWND>(m_target));
        if (HGLOBAL block = nullptr; as == Export::kPicture) {
            if (CALL(QGcopypngtohglobal, static_cast<HWND>(m_target), &kPixels, &block)) {
                GlobalFree(block);
            }
        } else {
            CALL(QGcopymetatofile, static_cast<HWND>(m_target), &kPaper, kExportFile);
        }
        if (const double seconds = StepCpuSeconds(); seconds > kMostSeconds) {
            Fail("its build and export took " + std::to_string(seconds) + " s");
        }
    }

    void Accepted(Export exported, bool files) {
        ComesBack(m_target);
        if (exported != Export::kNone) {
            BuildAndExport(exported);
            ComesBack(m_target, /*look=*/true, files);
        }
        m_snapshot.reset();
        if (!m_target.Load(m_before) || m_target.Store() != m_before) {
            Fail("the chart's own stream does not bring it back");
            m_before = m_target.Store();
        }
    }

    void Refused(bool sampled) {
        if (m_target.Store() != m_before) {
            Fail("a refused load changed the chart's stream");
            m_before = m_target.Store();
            m_snapshot.reset();
        } else if (sampled) {
            const test::Snapshot after = test::TakeSnapshot(m_target);
            for (const UINT id : test::Differences(*m_snapshot, after)) {
                Fail("a refused load changed property " + std::to_string(id));
            }
            m_snapshot = after;
        }
    }

    int m_type;
    test::Host m_host;
    test::Chart m_target;
    std::vector<Damages> m_forms;
    Bytes m_before;
    std::optional<test::Snapshot> m_snapshot;
    int m_parentNotices = 0;
    std::string m_verdict;
};

}  // namespace

int AttackLoads(int type, std::size_t first, std::optional<std::size_t> stride, std::size_t end) {
    int failures = 0;
    {  // the chart that took the loads goes too before the share is done
        Attack attack(type);
        StartWatchdog();
        for (std::size_t index = first; index < std::min(end, attack.Count());
             index += stride.value_or(attack.Count())) {
            failures += !attack.Run(index);
        }
    }
    std::cout << "attack " << type << " ended with " << failures << " failures" << std::endl;
    return failures;
}

}  // namespace qg::fuzz
