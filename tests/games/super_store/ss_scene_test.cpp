#include "games/super_store/space_shop_ingame.h"

#include <gtest/gtest.h>
