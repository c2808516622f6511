// The common Save As dialog, with the extension and the filter of each format.
#include "export/SaveFileDialog.h"

#include <commdlg.h>
#include <qggraphs.h>

#include <array>

#include "core/Text.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Runs the Windows Save As dialog for one export format and returns the chosen path. The format
// selects an extension and a filter resource, and the resource text is rebuilt as the
// zero-separated list that the dialog reads.
struct FileType {
    const char* extension;
    int filterId;
};

FileType FileTypeOf(int format) {
    switch (format) {
        case QGEF_METAFILE:
            return {"wmf", IDS_FILTER_METAFILE};
        case QGEF_BMP:
            return {"bmp", IDS_FILTER_BITMAP};
        case QGEF_JPG:
            return {"jpg", IDS_FILTER_JPEG};
        case QGEF_PNG:
            return {"png", IDS_FILTER_PNG};
        default:
            return {"dat", IDS_FILTER_DATA};
    }
}

// The string lists descriptions such as "Bitmaps (*.bmp)"; the dialog wants each followed by its pattern.
std::string FilterPairs(std::string_view descriptions) {
    std::string pairs;
    for (const std::string_view description : Tokens(descriptions, "|")) {
        // For "Bitmaps (*.bmp)" rfind gives 8, so the pattern starts at 9 and the cut at ')'
        // leaves "*.bmp". Without a '(' npos + 1 wraps to 0, and the whole description serves as
        // pattern.
        const std::string_view pattern = description.substr(description.rfind('(') + 1);
        pairs.append(description)
            .append(1, '\0')
            .append(pattern.substr(0, pattern.find(')')))
            .append(1, '\0');
    }
    // The dialog's list ends with two zeros: the last pair brings one, and c_str() adds the other.
    return pairs;
}

}  // namespace

std::optional<std::string> AskForFileName(HWND owner, int format) {
    const FileType type = FileTypeOf(format);
    const std::string filter = FilterPairs(ResourceString(type.filterId));
    std::array<char, MAX_PATH> path;
    SetFieldText(path, std::string("*.") + type.extension);

    OPENFILENAMEA request{.lStructSize = sizeof request,
                          .hwndOwner = owner,
                          .lpstrFilter = filter.c_str(),
                          .lpstrFile = path.data(),
                          .nMaxFile = MAX_PATH,
                          .Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                          .lpstrDefExt = type.extension};
    // Zero also reports a dialog error, such as a path too long for the buffer, so an empty result
    // does not prove that the user cancelled.
    if (!GetSaveFileNameA(&request)) {
        return std::nullopt;
    }
    return std::string(FieldText(path));
}

}  // namespace qg
