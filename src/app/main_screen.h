#pragma once

#include "app/app_context.h"

// The home screen: title, menu lines and the balance summary with its verdict.
void drawMainScreen(AppContext& context);
