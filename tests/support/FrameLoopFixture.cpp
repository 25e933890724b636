#include "support/FrameLoopFixture.h"
