#pragma once

#include "dol/Dolny.h"
