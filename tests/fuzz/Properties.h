// Sets and reads any property, through every accessor that its name's prefix allows.
#pragma once

#include <qggraphs.h>

#include <string_view>
#include <vector>

#include "fuzz/Dice.h"

namespace qg::fuzz {

struct Property {
    UINT id;
    std::string_view name;  // without QGP_
};

// The properties that charts of this type accept.
const std::vector<Property>& PropertiesOf(int type);

enum class Values { Plausible, Hostile };

// The buffers are always as large as the interface demands: only their contents and the counts are wrong.
void SetProperty(Dice& dice, HWND chart, const Property& property, Values values);
void GetProperty(Dice& dice, HWND chart, const Property& property);

}  // namespace qg::fuzz
