#include "content/shop/Customers.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/common/Ui.h"
#include "content/shop/ShopData.h"
#include "engine/fx/Animator.h"
#include "engine/ui/PictureChoices.h"
#include "game/presentation/MirrorSprite.h"
#include "game/presentation/Shakers.h"

namespace cs::content {

namespace {

// Below this share of its height a figure stands behind the counter, so it is not drawn.
constexpr float kAboveCounter = 510.f / 640.f;

void buildCustomer(Object& root, int n) {
    std::string happy = "customers/customer_" + std::to_string(n) + "_happy.svg";
    std::string sad = "customers/customer_" + std::to_string(n) + "_sad.svg";
    Node r(root);
    root.rect().sizeOffset = {360, 640};
    root.setLocalPosition({900, kDeskSpotY, 0});  // off screen to the right

    Node figure = r.image("Figure", happy, 360, 640).noRaycast();
    figure.img().filled = true;
    figure.img().fillMethod = FillMethod::Vertical;
    figure.img().fillOrigin = 1;  // keep the top
    figure.img().fillAmount = kAboveCounter;
    figure->add<PictureChoices>().pictures = {happy, sad};  // as the customer's mood turns
    Node phone = r.image("Phone", "phones/phone_0.svg", 80, 160).at(70, -150).noRaycast();
    phone->setLocalRotation(-8);

    Node bubble = r.image("Bubble", "ui/speech_bubble.svg", 234, 207).at(140, 450).noRaycast().scale(0.3f).active(false);
    bubble.img().keepClear = true;  // the order is read from it: nothing may cover it
    bubble->add<My_RotationShaker>();  // wobbles from the first time it shows
    Node wanted = bubble.image("WantedPhone", "phones/phone_0.svg", 58, 115).at(5, 13).noRaycast();
    wanted->add<MirrorSprite>().source = &phone.img();
    // The customer brings one of the phones, chosen when they come in.
    std::vector<Sprite> phones;
    for (int p = 0; p < shop::kPhones; ++p) phones.emplace_back(shop::phonePicture(p));
    phone->add<PictureChoices>().pictures = phones;
    wanted->add<PictureChoices>().pictures = phones;

    Animator& anim = root.add<Animator>();
    anim.setInteger("Happy", 1);
    anim.play("normal");
    Image* look = &figure.img();
    Object* body = &figure.object();
    anim.driver = [look, body, happy, sad](Animator& a, float) {
        look->sprite = Sprite(a.integer("Happy") == 1 ? happy : sad);
        // A gentle bob keeps the figure alive while it waits.
        body->setAnchorOffset({0, 4.f * std::sin(a.stateTime() * 2.6f)});
    };

    Customer& c = root.add<Customer>();
    c.phone = &phone.img();
    c.bubbleDialogue = &bubble.object();
    c.CustomerAnim = &anim;
}

}  // namespace

std::vector<PrefabOf<Customer>> customerTemplates() {
    std::vector<PrefabOf<Customer>> out;
    for (int n = 1; n <= 4; ++n)
        out.push_back(makePrefab<Customer>("Customer" + std::to_string(n), [n](Object& root) { buildCustomer(root, n); }));
    return out;
}

}  // namespace cs::content
