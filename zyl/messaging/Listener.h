#pragma once

// Listener<T> is declared beside Broadcaster<T>: each side reaches into the other.
#include "zyl/messaging/Broadcaster.h"
