#include "transfer/PathPlatform.h"

PathPlatform PathPlatform::host()
{
    return {.leadingDotHides = true, .folderTakesAnyCharacter = true};
}
