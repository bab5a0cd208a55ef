    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  0.4452190E+12                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.2968127E+10  0.2968127E+09  0.1000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.5936253E+10  0.2968127E+09  0.2000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.8904380E+10  0.2968127E+09  0.3000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1187251E+11  0.2968127E+09  0.4000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1484063E+11  0.2968127E+09  0.5000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1780876E+11  0.2968127E+09  0.6000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.2077689E+11  0.2968127E+09  0.7000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.2374501E+11  0.2968127E+09  0.8000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.2671314E+11  0.2968127E+09  0.9000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2968127E+11  0.2968127E+09  0.1000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.3264939E+11  0.2968127E+09  0.1100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.3561752E+11  0.2968127E+09  0.1200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.3858565E+11  0.2968127E+09  0.1300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.4155377E+11  0.2968127E+09  0.1400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.4452190E+11  0.2968127E+09  0.1500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.4749002E+11  0.2968127E+09  0.1600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.5045815E+11  0.2968127E+09  0.1700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.5342628E+11  0.2968127E+09  0.1800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.5639440E+11  0.2968127E+09  0.1900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.5936253E+11  0.2968127E+09  0.2000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.6233066E+11  0.2968127E+09  0.2100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.6529878E+11  0.2968127E+09  0.2200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.6826691E+11  0.2968127E+09  0.2300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.7123504E+11  0.2968127E+09  0.2400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.7420316E+11  0.2968127E+09  0.2500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.7717129E+11  0.2968127E+09  0.2600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.8013942E+11  0.2968127E+09  0.2700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.8310754E+11  0.2968127E+09  0.2800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.8607567E+11  0.2968127E+09  0.2900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.8904380E+11  0.2968127E+09  0.3000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.9201192E+11  0.2968127E+09  0.3100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.9498005E+11  0.2968127E+09  0.3200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.9794818E+11  0.2968127E+09  0.3300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1009163E+12  0.2968127E+09  0.3400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1038844E+12  0.2968127E+09  0.3500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1068526E+12  0.2968127E+09  0.3600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1098207E+12  0.2968127E+09  0.3700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1127888E+12  0.2968127E+09  0.3800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1157569E+12  0.2968127E+09  0.3900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1187251E+12  0.2968127E+09  0.4000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1216932E+12  0.2968127E+09  0.4100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1246613E+12  0.2968127E+09  0.4200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1276294E+12  0.2968127E+09  0.4300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1305976E+12  0.2968127E+09  0.4400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1335657E+12  0.2968127E+09  0.4500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1365338E+12  0.2968127E+09  0.4600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1395019E+12  0.2968127E+09  0.4700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1424701E+12  0.2968127E+09  0.4800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1454382E+12  0.2968127E+09  0.4900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1484063E+12  0.2968127E+09  0.5000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1513745E+12  0.2968127E+09  0.5100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1543426E+12  0.2968127E+09  0.5200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1573107E+12  0.2968127E+09  0.5300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1602788E+12  0.2968127E+09  0.5400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1632470E+12  0.2968127E+09  0.5500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1662151E+12  0.2968127E+09  0.5600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1691832E+12  0.2968127E+09  0.5700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1721513E+12  0.2968127E+09  0.5800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1751195E+12  0.2968127E+09  0.5900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1780876E+12  0.2968127E+09  0.6000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1810557E+12  0.2968127E+09  0.6100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1840238E+12  0.2968127E+09  0.6200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1869920E+12  0.2968127E+09  0.6300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1899601E+12  0.2968127E+09  0.6400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1929282E+12  0.2968127E+09  0.6500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1958964E+12  0.2968127E+09  0.6600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1988645E+12  0.2968127E+09  0.6700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.2018326E+12  0.2968127E+09  0.6800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.2048007E+12  0.2968127E+09  0.6900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.2077689E+12  0.2968127E+09  0.7000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.2107370E+12  0.2968127E+09  0.7100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.2137051E+12  0.2968127E+09  0.7200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.2166732E+12  0.2968127E+09  0.7300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.2196414E+12  0.2968127E+09  0.7400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.2226095E+12  0.2968127E+09  0.7500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.2255776E+12  0.2968127E+09  0.7600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.2285457E+12  0.2968127E+09  0.7700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.2315139E+12  0.2968127E+09  0.7800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.2344820E+12  0.2968127E+09  0.7900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.2374501E+12  0.2968127E+09  0.8000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.2404183E+12  0.2968127E+09  0.8100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.2433864E+12  0.2968127E+09  0.8200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.2463545E+12  0.2968127E+09  0.8300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.2493226E+12  0.2968127E+09  0.8400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.2522908E+12  0.2968127E+09  0.8500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.2552589E+12  0.2968127E+09  0.8600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.2582270E+12  0.2968127E+09  0.8700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.2611951E+12  0.2968127E+09  0.8800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.2641633E+12  0.2968127E+09  0.8900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.2671314E+12  0.2968127E+09  0.9000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.2700995E+12  0.2968127E+09  0.9100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.2730676E+12  0.2968127E+09  0.9200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.2760358E+12  0.2968127E+09  0.9300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.2790039E+12  0.2968127E+09  0.9400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.2819720E+12  0.2968127E+09  0.9500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.2849401E+12  0.2968127E+09  0.9600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.2879083E+12  0.2968127E+09  0.9700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.2908764E+12  0.2968127E+09  0.9800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.2938445E+12  0.2968127E+09  0.9900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.2968127E+12  0.2968127E+09  0.1000000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.2997808E+12  0.2968127E+09  0.1010000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.3027489E+12  0.2968127E+09  0.1020000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.3057170E+12  0.2968127E+09  0.1030000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.3086852E+12  0.2968127E+09  0.1040000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.3116533E+12  0.2968127E+09  0.1050000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.3146214E+12  0.2968127E+09  0.1060000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.3175895E+12  0.2968127E+09  0.1070000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.3205577E+12  0.2968127E+09  0.1080000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.3235258E+12  0.2968127E+09  0.1090000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.3264939E+12  0.2968127E+09  0.1100000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.3294620E+12  0.2968127E+09  0.1110000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.3324302E+12  0.2968127E+09  0.1120000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.3353983E+12  0.2968127E+09  0.1130000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.3383664E+12  0.2968127E+09  0.1140000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.3413346E+12  0.2968127E+09  0.1150000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.3443027E+12  0.2968127E+09  0.1160000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.3472708E+12  0.2968127E+09  0.1170000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.3502389E+12  0.2968127E+09  0.1180000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.3532071E+12  0.2968127E+09  0.1190000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.3561752E+12  0.2968127E+09  0.1200000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.3591433E+12  0.2968127E+09  0.1210000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.3621114E+12  0.2968127E+09  0.1220000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.3650796E+12  0.2968127E+09  0.1230000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.3680477E+12  0.2968127E+09  0.1240000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.3710158E+12  0.2968127E+09  0.1250000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.3739839E+12  0.2968127E+09  0.1260000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.3769521E+12  0.2968127E+09  0.1270000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.3799202E+12  0.2968127E+09  0.1280000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.3828883E+12  0.2968127E+09  0.1290000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.3858565E+12  0.2968127E+09  0.1300000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.3888246E+12  0.2968127E+09  0.1310000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.3917927E+12  0.2968127E+09  0.1320000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.3947608E+12  0.2968127E+09  0.1330000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.3977290E+12  0.2968127E+09  0.1340000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.4006971E+12  0.2968127E+09  0.1350000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.4036652E+12  0.2968127E+09  0.1360000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.4066333E+12  0.2968127E+09  0.1370000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.4096015E+12  0.2968127E+09  0.1380000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.4125696E+12  0.2968127E+09  0.1390000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.4155377E+12  0.2968127E+09  0.1400000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.4185058E+12  0.2968127E+09  0.1410000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.4214740E+12  0.2968127E+09  0.1420000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.4244421E+12  0.2968127E+09  0.1430000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.4274102E+12  0.2968127E+09  0.1440000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.4303784E+12  0.2968127E+09  0.1450000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.4333465E+12  0.2968127E+09  0.1460000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.4363146E+12  0.2968127E+09  0.1470000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.4392827E+12  0.2968127E+09  0.1480000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.4422509E+12  0.2968127E+09  0.1490000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.4452190E+12  0.2968127E+09  0.1500000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    2  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1227335E-01 -0.6614182E+06  0.1000000E+05 -0.4268571E+02  0.2968127E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.1223324E-01 -0.6021865E+06  0.9737235E+04 -0.4490271E+02  0.2968127E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.1212009E-01 -0.5445714E+06  0.9461387E+04 -0.4704669E+02  0.2968127E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.1194089E-01 -0.4886499E+06  0.9172912E+04 -0.4911152E+02  0.2968127E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.1170243E-01 -0.4344964E+06  0.8872304E+04 -0.5109112E+02  0.2968127E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.1141126E-01 -0.3821822E+06  0.8560092E+04 -0.5297946E+02  0.2968127E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.1107374E-01 -0.3317753E+06  0.8236842E+04 -0.5477054E+02  0.2968127E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.1069598E-01 -0.2833401E+06  0.7903155E+04 -0.5645844E+02  0.2968127E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.1028385E-01 -0.2369374E+06  0.7559668E+04 -0.5803730E+02  0.2968127E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.9842982E-02 -0.1926241E+06  0.7207052E+04 -0.5950130E+02  0.2968127E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.9378753E-02 -0.1504528E+06  0.6846014E+04 -0.6084468E+02  0.2968127E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.8896276E-02 -0.1104719E+06  0.6477295E+04 -0.6206176E+02  0.2968127E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.8400400E-02 -0.7272528E+05  0.6101669E+04 -0.6314688E+02  0.2968127E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.7895703E-02 -0.3725191E+05  0.5719945E+04 -0.6409447E+02  0.2968127E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.7386488E-02 -0.4085937E+04  0.5332965E+04 -0.6489899E+02  0.2968127E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.6876777E-02  0.2674367E+05  0.4941603E+04 -0.6555495E+02  0.2968127E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.6370310E-02  0.5521330E+05  0.4546767E+04 -0.6605688E+02  0.2968127E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.5870540E-02  0.8130488E+05  0.4149399E+04 -0.6639939E+02  0.2968127E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.5380631E-02  0.1050061E+06  0.3750469E+04 -0.6657705E+02  0.2968127E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.4903458E-02  0.1263105E+06  0.3350985E+04 -0.6658448E+02  0.2968127E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.4441605E-02  0.1452179E+06  0.2951982E+04 -0.6641627E+02  0.2968127E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.3997366E-02  0.1617343E+06  0.2554533E+04 -0.6606692E+02  0.2968127E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.3572743E-02  0.1758723E+06  0.2159739E+04 -0.6553089E+02  0.2968127E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.3169451E-02  0.1876512E+06  0.1768739E+04 -0.6480244E+02  0.2968127E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.2788920E-02  0.1970972E+06  0.1382705E+04 -0.6387559E+02  0.2968127E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.2432294E-02  0.2042436E+06  0.1002847E+04 -0.6274396E+02  0.2968127E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.2100440E-02  0.2091313E+06  0.6304129E+03 -0.6140063E+02  0.2968127E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.1793952E-02  0.2118086E+06  0.2666977E+03 -0.5983777E+02  0.2968127E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.1513153E-02  0.2123317E+06 -0.8695459E+02 -0.5804631E+02  0.2968127E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03  0.1258108E-02  0.2107651E+06 -0.4291391E+03 -0.5601519E+02  0.2968127E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.1028627E-02  0.2071820E+06 -0.7583757E+03 -0.5373033E+02  0.2968127E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03  0.8242738E-03  0.2016646E+06 -0.1073085E+04 -0.5117283E+02  0.2968127E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03  0.6443807E-03  0.1943050E+06 -0.1371551E+04 -0.4831589E+02  0.2968127E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03  0.4880546E-03  0.1852060E+06 -0.1651856E+04 -0.4511898E+02  0.2968127E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03  0.3541918E-03  0.1744827E+06 -0.1911762E+04 -0.4151623E+02  0.2968127E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03  0.2414918E-03  0.1622649E+06 -0.2148480E+04 -0.3738982E+02  0.2968127E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03  0.1484727E-03  0.1487010E+06 -0.2358143E+04 -0.3249788E+02  0.2968127E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03  0.7348938E-04  0.1339672E+06 -0.2534257E+04 -0.2620674E+02  0.2968127E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03  0.1475471E-04  0.1182899E+06 -0.2658664E+04 -0.1526226E+02  0.2968127E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.2963274E-04  0.1020632E+06 -0.2642176E+04  0.2075815E+02  0.2968127E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.6164108E-04  0.8658378E+05 -0.2499424E+04  0.2682590E+02  0.2968127E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.8314780E-04  0.7207011E+05 -0.2328303E+04  0.3021431E+02  0.2968127E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.9591323E-04  0.5864415E+05 -0.2140653E+04  0.3233591E+02  0.2968127E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.1015658E-03  0.4638228E+05 -0.1942723E+04  0.3364057E+02  0.2968127E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.1015927E-03  0.3533147E+05 -0.1738788E+04  0.3433779E+02  0.2968127E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.9733433E-04  0.2551682E+05 -0.1532141E+04  0.3454468E+02  0.2968127E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.8998105E-04  0.1694578E+05 -0.1325503E+04  0.3433456E+02  0.2968127E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.8057243E-04  0.9610786E+04 -0.1121228E+04  0.3375709E+02  0.2968127E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.6999814E-04  0.3491045E+04 -0.9214129E+03  0.3284793E+02  0.2968127E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.5900042E-04 -0.1446169E+04 -0.7279684E+03  0.3163358E+02  0.2968127E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.4817810E-04 -0.5244575E+04 -0.5426662E+03  0.3013383E+02  0.2968127E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.3799190E-04 -0.7958163E+04 -0.3671783E+03  0.2836211E+02  0.2968127E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.2877092E-04 -0.9650715E+04 -0.2031211E+03  0.2632363E+02  0.2968127E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.2072047E-04 -0.1039562E+05 -0.5292762E+02  0.2374086E+02  0.2968127E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.1393089E-04 -0.1028585E+05  0.8098370E+02  0.2089625E+02  0.2968127E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.8388867E-05 -0.9423812E+04  0.1564947E+03  0.4274083E+01  0.2968127E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.3989844E-05 -0.8407910E+04  0.1754835E+03  0.2055531E+01  0.2968127E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.6106051E-06 -0.7318010E+04  0.1826044E+03  0.3180943E+00  0.2968127E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03  0.1881043E-05 -0.6216657E+04  0.1805861E+03 -0.9908789E+00  0.2968127E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03  0.3618681E-05 -0.5150977E+04  0.1718309E+03 -0.1927516E+01  0.2968127E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03  0.4731564E-05 -0.4154687E+04  0.1584029E+03 -0.2548461E+01  0.2968127E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03  0.5340530E-05 -0.3250142E+04  0.1420318E+03 -0.2908595E+01  0.2968127E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03  0.5555292E-05 -0.2450306E+04  0.1241279E+03 -0.3059367E+01  0.2968127E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03  0.5472859E-05 -0.1760607E+04  0.1058068E+03 -0.3047652E+01  0.2968127E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03  0.5176885E-05 -0.1180624E+04  0.8791870E+02 -0.2915056E+01  0.2968127E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03  0.4737714E-05 -0.7055827E+03  0.7108077E+02 -0.2697589E+01  0.2968127E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03  0.4212964E-05 -0.3276547E+03  0.5571110E+02 -0.2425631E+01  0.2968127E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03  0.3648473E-05 -0.3704946E+02  0.4206184E+02 -0.2124125E+01  0.2968127E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03  0.3079489E-05  0.1770873E+03  0.3025067E+02 -0.1812931E+01  0.2968127E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03  0.2531984E-05  0.3259586E+03  0.2028997E+02 -0.1507301E+01  0.2968127E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03  0.2024013E-05  0.4205670E+03  0.1211286E+02 -0.1218404E+01  0.2968127E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03  0.1567052E-05  0.4713129E+03  0.5595943E+01 -0.9539014E+00  0.2968127E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.1167257E-05  0.4877183E+03  0.5787143E+00 -0.7185081E+00  0.2968127E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03  0.8266158E-06  0.4782574E+03 -0.3120425E+01 -0.5145385E+00  0.2968127E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.5439820E-06  0.4502732E+03 -0.5691283E+01 -0.3424140E+00  0.2968127E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.3159613E-06  0.4099621E+03 -0.7321888E+01 -0.2011212E+00  0.2968127E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.1376642E-06  0.3624105E+03 -0.8191096E+01 -0.8861487E-01  0.2968127E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.3323464E-08  0.3116689E+03 -0.8463431E+01 -0.2163430E-02  0.2968127E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03 -0.9321540E-07  0.2608494E+03 -0.8285831E+01  0.6136364E-01  0.2968127E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03 -0.1581162E-06  0.2122389E+03 -0.7785950E+01  0.1052633E+00  0.2968127E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03 -0.1972748E-06  0.1674180E+03 -0.7071708E+01  0.1328174E+00  0.2968127E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03 -0.2161276E-06  0.1273784E+03 -0.6231783E+01  0.1471575E+00  0.2968127E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03 -0.2195307E-06  0.9263657E+02 -0.5336803E+01  0.1511691E+00  0.2968127E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03 -0.2116982E-06  0.6333679E+02 -0.4441005E+01  0.1474303E+00  0.2968127E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03 -0.1961836E-06  0.3934451E+02 -0.3584178E+01  0.1381788E+00  0.2968127E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03 -0.1758969E-06  0.2032666E+02 -0.2793739E+01  0.1253007E+00  0.2968127E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03 -0.1531449E-06  0.5819638E+01 -0.2086825E+01  0.1103373E+00  0.2968127E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03 -0.1296869E-06 -0.4715242E+01 -0.1472302E+01  0.9450363E-01  0.2968127E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03 -0.1068009E-06 -0.1184799E+02 -0.9526407E+00  0.7871693E-01  0.2968127E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03 -0.8535198E-07 -0.1614693E+02 -0.5256024E+00  0.6362917E-01  0.2968127E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03 -0.6586144E-07 -0.1815522E+02 -0.1857260E+00  0.4966296E-01  0.2968127E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03 -0.4857293E-07 -0.1837564E+02  0.7440663E-01  0.3704792E-01  0.2968127E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03 -0.3351318E-07 -0.1726234E+02  0.2631187E+00  0.2585610E-01  0.2968127E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03 -0.2054715E-07 -0.1521822E+02  0.3887940E+00  0.1603567E-01  0.2968127E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03 -0.9426917E-08 -0.1259681E+02  0.4592278E+00  0.7442244E-02  0.2968127E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03  0.1654657E-09 -0.9707484E+01  0.4811581E+00 -0.1321453E-03  0.2968127E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03  0.8580441E-08 -0.6822915E+01  0.4599649E+00 -0.6932249E-02  0.2968127E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03  0.1616787E-07 -0.4187906E+01  0.3995247E+00 -0.1321448E-01  0.2968127E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03  0.2324736E-07 -0.2028618E+01  0.3022131E+00 -0.1922273E-01  0.2968127E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03  0.3008080E-07 -0.5613486E+00  0.1690515E+00 -0.2516447E-01  0.2968127E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03  0.3684616E-07  0.0000000E+00  0.0000000E+00 -0.3118603E-01  0.2968127E+12 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.4334234E-01 -0.1612682E+07  0.2000000E+05 -0.6497880E+02  0.2968127E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.4324454E-01 -0.1493852E+07  0.1959993E+05 -0.6837670E+02  0.2968127E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.4296555E-01 -0.1377483E+07  0.1917968E+05 -0.7170870E+02  0.2968127E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.4251949E-01 -0.1263695E+07  0.1873965E+05 -0.7496700E+02  0.2968127E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.4192016E-01 -0.1152607E+07  0.1828032E+05 -0.7814393E+02  0.2968127E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.4118103E-01 -0.1044332E+07  0.1780219E+05 -0.8123194E+02  0.2968127E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.4031523E-01 -0.9389807E+06  0.1730582E+05 -0.8422355E+02  0.2968127E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.3933555E-01 -0.8366618E+06  0.1679182E+05 -0.8711140E+02  0.2968127E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.3825439E-01 -0.7374789E+06  0.1626082E+05 -0.8988820E+02  0.2968127E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.3708378E-01 -0.6415319E+06  0.1571351E+05 -0.9254674E+02  0.2968127E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.3583536E-01 -0.5489167E+06  0.1515064E+05 -0.9507988E+02  0.2968127E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.3452036E-01 -0.4597243E+06  0.1457295E+05 -0.9748054E+02  0.2968127E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.3314961E-01 -0.3740412E+06  0.1398129E+05 -0.9974171E+02  0.2968127E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.3173348E-01 -0.2919489E+06  0.1337649E+05 -0.1018564E+03  0.2968127E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.3028195E-01 -0.2135233E+06  0.1275947E+05 -0.1038178E+03  0.2968127E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.2880452E-01 -0.1388352E+06  0.1213116E+05 -0.1056189E+03  0.2968127E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.2731025E-01 -0.6794941E+05  0.1149254E+05 -0.1072529E+03  0.2968127E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.2580774E-01 -0.9246920E+03  0.1084465E+05 -0.1087132E+03  0.2968127E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.2430511E-01  0.6218635E+05  0.1018853E+05 -0.1099929E+03  0.2968127E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.2281003E-01  0.1213376E+06  0.9525293E+04 -0.1110854E+03  0.2968127E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.2132967E-01  0.1764899E+06  0.8856085E+04 -0.1119839E+03  0.2968127E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.1987071E-01  0.2276107E+06  0.8182088E+04 -0.1126818E+03  0.2968127E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.1843936E-01  0.2746749E+06  0.7504525E+04 -0.1131725E+03  0.2968127E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.1704132E-01  0.3176650E+06  0.6824660E+04 -0.1134492E+03  0.2968127E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.1568181E-01  0.3565708E+06  0.6143796E+04 -0.1135054E+03  0.2968127E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.1436555E-01  0.3913905E+06  0.5463278E+04 -0.1133342E+03  0.2968127E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.1309677E-01  0.4221302E+06  0.4784489E+04 -0.1129289E+03  0.2968127E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.1187918E-01  0.4488044E+06  0.4108855E+04 -0.1122824E+03  0.2968127E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.1071602E-01  0.4714364E+06  0.3437844E+04 -0.1113879E+03  0.2968127E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03  0.9610050E-02  0.4900585E+06  0.2772967E+04 -0.1102377E+03  0.2968127E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.8563514E-02  0.5047120E+06  0.2115781E+04 -0.1088243E+03  0.2968127E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03  0.7578195E-02  0.5154479E+06  0.1467890E+04 -0.1071394E+03  0.2968127E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03  0.6655393E-02  0.5223267E+06  0.8309494E+03 -0.1051741E+03  0.2968127E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03  0.5795944E-02  0.5254193E+06  0.2066716E+03 -0.1029185E+03  0.2968127E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03  0.5000222E-02  0.5248068E+06 -0.4031673E+03 -0.1003612E+03  0.2968127E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03  0.4268153E-02  0.5205813E+06 -0.9967176E+03 -0.9748890E+02  0.2968127E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03  0.3599225E-02  0.5128462E+06 -0.1572040E+04 -0.9428535E+02  0.2968127E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03  0.2992499E-02  0.5017168E+06 -0.2127086E+04 -0.9072987E+02  0.2968127E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03  0.2446625E-02  0.4873211E+06 -0.2659661E+04 -0.8679519E+02  0.2968127E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03  0.1959859E-02  0.4698009E+06 -0.3167377E+04 -0.8244354E+02  0.2968127E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03  0.1530073E-02  0.4493126E+06 -0.3647568E+04 -0.7761995E+02  0.2968127E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03  0.1154784E-02  0.4260300E+06 -0.4097146E+04 -0.7223944E+02  0.2968127E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03  0.8311682E-03  0.4001469E+06 -0.4512346E+04 -0.6616043E+02  0.2968127E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03  0.5560853E-03  0.3718819E+06 -0.4888190E+04 -0.5912109E+02  0.2968127E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03  0.3261074E-03  0.3414886E+06 -0.5217206E+04 -0.5055079E+02  0.2968127E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03  0.1375482E-03  0.3092754E+06 -0.5485041E+04 -0.3872766E+02  0.2968127E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.1349948E-04  0.2756681E+06 -0.5583892E+04  0.5777326E+01  0.2968127E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.1311117E-03  0.2422687E+06 -0.5447585E+04  0.3965826E+02  0.2968127E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.2193395E-03  0.2102970E+06 -0.5184445E+04  0.4805515E+02  0.2968127E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.2820607E-03  0.1800554E+06 -0.4880322E+04  0.5331920E+02  0.2968127E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.3229431E-03  0.1517332E+06 -0.4549670E+04  0.5689823E+02  0.2968127E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.3454221E-03  0.1254593E+06 -0.4200949E+04  0.5934210E+02  0.2968127E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.3526843E-03  0.1013218E+06 -0.3840142E+04  0.6092674E+02  0.2968127E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.3476573E-03  0.7937763E+05 -0.3473994E+04  0.6112269E+02  0.2968127E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.3330027E-03  0.5963387E+05 -0.3108501E+04  0.6070821E+02  0.2968127E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.3111152E-03  0.4207561E+05 -0.2746983E+04  0.5979777E+02  0.2968127E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.2841244E-03  0.2667007E+05 -0.2392219E+04  0.5845707E+02  0.2968127E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.2538988E-03  0.1336898E+05 -0.2046635E+04  0.5673740E+02  0.2968127E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.2220517E-03  0.2110445E+04 -0.1712382E+04  0.5468054E+02  0.2968127E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.1899487E-03 -0.7179595E+04 -0.1391374E+04  0.5232201E+02  0.2968127E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.1587164E-03 -0.1458604E+05 -0.1085327E+04  0.4969353E+02  0.2968127E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.1292533E-03 -0.2020352E+05 -0.7957716E+03  0.4682506E+02  0.2968127E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.1022406E-03 -0.2413530E+05 -0.5240550E+03  0.4374713E+02  0.2968127E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.7815524E-04 -0.2649218E+05 -0.2713312E+03  0.4049413E+02  0.2968127E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03 -0.5728310E-04 -0.2739128E+05 -0.3851637E+02  0.3711081E+02  0.2968127E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03 -0.3973321E-04 -0.2695438E+05  0.1738243E+03  0.3366943E+02  0.2968127E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.2545258E-04 -0.2530538E+05  0.3658306E+03  0.3033267E+02  0.2968127E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03 -0.1424120E-04 -0.2256441E+05  0.4817021E+03  0.8291164E+01  0.2968127E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03 -0.5766635E-05 -0.1952496E+05  0.5167603E+03  0.3394886E+01  0.2968127E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03  0.3397779E-06 -0.1636329E+05  0.5263381E+03 -0.2022713E+00  0.2968127E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03  0.4461510E-05 -0.1320890E+05  0.5176742E+03 -0.2685715E+01  0.2968127E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03  0.6981153E-05 -0.1015120E+05  0.4968683E+03 -0.4249591E+01  0.2968127E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.8269570E-05 -0.7246481E+04  0.4403717E+03 -0.1458261E+02  0.2968127E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03  0.8679072E-05 -0.4866738E+04  0.3514789E+03 -0.1504833E+02  0.2968127E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.8498294E-05 -0.3028735E+04  0.2612117E+03 -0.1504075E+02  0.2968127E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.7950165E-05 -0.1732198E+04  0.1717780E+03 -0.1477046E+02  0.2968127E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.7191939E-05 -0.9673987E+03  0.1135782E+03 -0.4629473E+01  0.2968127E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.6316380E-05 -0.3692599E+03  0.8735473E+02 -0.4111688E+01  0.2968127E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.5396033E-05  0.8085806E+02  0.6436305E+02 -0.3552205E+01  0.2968127E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.4485493E-05  0.4030967E+03  0.4474800E+02 -0.2986144E+01  0.2968127E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.3623845E-05  0.6178341E+03  0.2847019E+02 -0.2439793E+01  0.2968127E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03  0.2837132E-05  0.7447390E+03  0.1535555E+02 -0.1931754E+01  0.2968127E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03  0.2140748E-05  0.8021007E+03  0.5137926E+01 -0.1474121E+01  0.2968127E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03  0.1541650E-05  0.8063941E+03 -0.2505334E+01 -0.1073632E+01  0.2968127E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.1040358E-05  0.7720367E+03 -0.7924512E+01 -0.7327602E+00  0.2968127E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03  0.6327059E-06  0.7112999E+03 -0.1147492E+02 -0.4507101E+00  0.2968127E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03  0.3113259E-06  0.6343376E+03 -0.1349996E+02 -0.2243030E+00  0.2968127E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.6688394E-07  0.5493004E+03 -0.1431909E+02 -0.4873871E-01  0.2968127E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03 -0.1109342E-06  0.4625086E+03 -0.1422001E+02  0.8176329E-01  0.2968127E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03 -0.2326552E-06  0.3786602E+03 -0.1345440E+02  0.1734425E+00  0.2968127E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03 -0.3084491E-06  0.3010558E+03 -0.1223631E+02  0.2325867E+00  0.2968127E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03 -0.3477284E-06  0.2318245E+03 -0.1074288E+02  0.2652220E+00  0.2968127E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03 -0.3588899E-06  0.1721412E+03 -0.9116543E+01  0.2768909E+00  0.2968127E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03 -0.3491727E-06  0.1224260E+03 -0.7468353E+01  0.2725059E+00  0.2968127E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03 -0.3246066E-06  0.8252100E+02 -0.5882036E+01  0.2562664E+00  0.2968127E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03 -0.2900317E-06  0.5184158E+02 -0.4418356E+01  0.2316270E+00  0.2968127E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03 -0.2491689E-06  0.2950073E+02 -0.3119554E+01  0.2013068E+00  0.2968127E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03 -0.2047281E-06  0.1440692E+02 -0.2013643E+01  0.1673303E+00  0.2968127E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03 -0.1585399E-06  0.5337010E+01 -0.1118373E+01  0.1310931E+00  0.2968127E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03 -0.1117043E-06  0.9864479E+00 -0.4447508E+00  0.9344761E-01  0.2968127E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03 -0.6474909E-07  0.0000000E+00  0.0000000E+00  0.5480266E-01  0.2968127E+12 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1000000E+05  0.1227335E-01 -0.6614182E+06  0.1000000E+05  0.0000000E+00     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  0.2000000E+05  0.4334234E-01 -0.1612682E+07  0.2000000E+05 -0.6938894E-17     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
