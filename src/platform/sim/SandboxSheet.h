#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace plat {

// The simulated store's purchase sheet, over everything: the product, its
// price, "Test purchase: no money is charged", Confirm and Cancel.
class SandboxSheet {
public:
    static constexpr const char* kName = "SandboxPurchaseSheet";
    static constexpr const char* kNotice = "Test purchase: no money is charged";

    // answer(true) on Confirm, answer(false) on Cancel; null when no scene is open.
    static eng::SceneObject* Open(const std::string& product, const std::string& price,
                                  std::function<void(bool)> answer);
    static void Close(eng::Ref<eng::SceneObject>& sheet);
};

}  // namespace plat
