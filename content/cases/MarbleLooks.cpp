/*
 * Builds a phone's marble patterns and button swatches together as one set, whose bytes count
 * towards the budget shared with the other looks.
 */
#include "content/cases/MarbleLooks.h"

#include "content/cases/CaseSilhouette.h"

namespace cs::content {

std::size_t MarbleImages::bytes() const {
    std::size_t total = 0;
    for (const auto& p : patterns) total += pictureBytes(p);
    for (const auto& s : swatches) total += pictureBytes(s);
    return total;
}

MarbleLooks::MarbleLooks()
    : phones_("marble", [](int phone) {
          auto images = std::make_shared<MarbleImages>();
          // The number indexes the models unchecked, so it must already be in range here.
          const CaseSilhouette silhouette(kPhoneModels[static_cast<size_t>(phone)]);
          // Pattern n and swatch n come from the same entry, so one number picks both.
          for (size_t n = 0; n < kMarblePatterns.size(); ++n) {
              images->patterns[n] = makeMarbleImage(silhouette, kMarblePatterns[n]);
              images->swatches[n] = makeMarbleSwatch(kMarblePatterns[n], kMarbleSwatchSize);
          }
          return images;
      }) {}

MarbleLooks& MarbleLooks::shared(Engine& engine) {
    LookBudget& budget = LookBudget::shared(engine);  // made first, so that it goes after the sets
    MarbleLooks& looks = engine.services().get<MarbleLooks>();
    // Budget and engine are set on every call, before the caller can request a phone.
    looks.phones_.useBudget(budget);
    looks.phones_.runIn(engine);
    return looks;
}

}  // namespace cs::content
