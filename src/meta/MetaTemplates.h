#pragma once

namespace holdout {

/// Every panel and item of the home scene. Before the configuration is loaded and the panel manager is created.
void RegisterMetaTemplates();

} // namespace holdout
