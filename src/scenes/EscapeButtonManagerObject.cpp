// placeholder until the navigation work lands: replaced as a whole by its owner.
#include "scenes/Scenes.h"

tr::GameObject* BuildEscapeButtonManagerObject() { return nullptr; }
