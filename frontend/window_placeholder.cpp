// placeholder until the first window source lands
