/* Every named value of the library. */
#ifndef QGGRAPHS_CONSTANTS_H
#define QGGRAPHS_CONSTANTS_H

#include "graphs.h"
#include "messages.h"
#include "styles.h"
#include "symbols.h"

#endif
