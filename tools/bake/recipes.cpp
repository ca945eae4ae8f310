#include "bake/recipes.h"

namespace bake {

Jobs CollectJobs([[maybe_unused]] const Sources& sources) {
    Jobs jobs;
    return jobs;
}

}  // namespace bake
