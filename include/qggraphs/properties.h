/* The properties of the library. */
#ifndef QGGRAPHS_PROPERTIES_H
#define QGGRAPHS_PROPERTIES_H

#endif
