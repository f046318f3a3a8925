#include "PageSettings.h"

TPageSettings PageSettings;
