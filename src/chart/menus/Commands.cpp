// Carries out popup commands that choose a value or flip a flag.
#include "chart/menus/Commands.h"

#include <utility>

namespace qg {

CommandResult ApplyCommand(int command, std::initializer_list<ChoiceCommand> choices,
                           std::initializer_list<ToggleCommand> toggles) {
    for (const ChoiceCommand& choice : choices) {
        if (!cmd::InRun(command, choice.first, choice.count))
            continue;
        const int chosen = command - choice.first;
        if (std::exchange(choice.value, chosen) == chosen)
            return CommandResult::Finished;
    }
    for (const ToggleCommand& toggle : toggles) {
        if (toggle.command == command)
            toggle.flag = !toggle.flag;
    }
    return CommandResult::Changed;
}

}  // namespace qg
