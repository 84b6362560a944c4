#pragma once
// Notice lives with the message boxes; the registration rules and the main window's notices include it
// from here as well.
#include "platform/notice.h"
