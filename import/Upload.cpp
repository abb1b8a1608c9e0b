#include "import/Upload.h"

Upload::Upload(ZandrelPad* app)
    : app_(app)
{
}
