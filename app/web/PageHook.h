#pragma once

namespace cs {
class Engine;
}

namespace cs::app {

// The engine whose game the page's test script reads (`window.caseStudio`); the hooks answer
// nothing before it is handed over. The engine lives as long as the page.
void answerPageFor(Engine& engine);

}  // namespace cs::app
