// Gadgets, the gadget window and its font.
#pragma once

#include "button_gadget.h"
#include "gadget.h"
#include "gadget_window.h"
#include "gadget_window_font.h"
