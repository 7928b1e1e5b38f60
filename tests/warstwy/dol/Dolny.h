#pragma once

#include "gora/Gorny.h"
