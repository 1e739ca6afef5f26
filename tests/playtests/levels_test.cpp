#include <fmt/format.h>
#include <gmock/gmock.h>

#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mission_data.h"
#include "mission/cutscenes/cutscene.h"
#include "mission/hud/mission_buttons.h"
#include "scenes/catalogue.h"
#include "tests/support/battle.h"
#include "tests/support/playthrough.h"
