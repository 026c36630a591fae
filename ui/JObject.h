#pragma once

/// An empty record the scenes' older scripts refer to; it holds nothing.
class JObject {};
