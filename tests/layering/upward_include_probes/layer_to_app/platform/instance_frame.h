// A layer header that takes the program's requests from its code.
#pragma once

#include "app/instance_callbacks.h"
