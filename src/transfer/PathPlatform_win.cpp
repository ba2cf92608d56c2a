#include "transfer/PathPlatform.h"

PathPlatform PathPlatform::host()
{
    return {.leadingDotHides = false, .folderTakesAnyCharacter = false};
}
