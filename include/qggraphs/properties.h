/* Every property identifier. The prefix of a name tells its type, and so the functions that take it:
 *
 *   n, dw            int, COLORREF                            QGnset, QGnget
 *   sz               text                                     QGszset, QGszget
 *   f, d             one float, one double                    QGvset, QGvget
 *   na, dwa, fa, da  arrays of those types                    QGvset, QGvsetEx, QGvsetcell and their getters
 *   sza              labels; as one text, separated by tabs   the same
 *
 * A record travels whole through QGvset and QGvget. QGValidateProperty tells which kinds of chart take an
 * identifier: 2100..2999 every kind, 3000..3599 the graph and the polar graph, 3000..3299 and 3600..3899 the
 * scientific and the polar graph, 3900..3999 the pie chart, 4000..4199 the 3-D graph, and the last two a
 * few of the others. */
#ifndef QGGRAPHS_PROPERTIES_H
#define QGGRAPHS_PROPERTIES_H

#include "properties/axes.h"
#include "properties/chart.h"
#include "properties/kinds.h"
#include "properties/plot.h"
#include "properties/window.h"

#endif
