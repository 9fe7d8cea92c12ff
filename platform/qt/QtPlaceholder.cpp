// Placeholder until the Qt platform layer lands.
