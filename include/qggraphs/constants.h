/* The constants of the library. */
#ifndef QGGRAPHS_CONSTANTS_H
#define QGGRAPHS_CONSTANTS_H

#endif
