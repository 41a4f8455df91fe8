#include "window/appresources.h"

#include <QtGlobal>

void registerAppResources()
{
    // The resources live in a static library, so nothing pulls them in unless named here.
    Q_INIT_RESOURCE(kq83);
}
