#pragma once
// Pictures are render data (sprite renderers show them too); UI code keeps including them here.
#include "platform/render/Sprite.h"
