/* The public header must compile by itself as C99; a C++ test calls this to prove the linkage too. */
#include <qggraphs.h>

int CreateAndDestroyFromC(void) {
    const RECT rect = {0, 0, 400, 300};
    return QGdestroy(QGcreate(QGO_GRAPH, 0, &rect, NULL, 1));
}
