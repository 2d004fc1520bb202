#pragma once

// Every canvas component, for the files that build screens.

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasPart.h"
#include "engine/gui/EventTrigger.h"
#include "engine/gui/Image.h"
#include "engine/gui/Joystick.h"
#include "engine/gui/Layout.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/SkeletonGraphic.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
