#include "zyl/Export.h"
