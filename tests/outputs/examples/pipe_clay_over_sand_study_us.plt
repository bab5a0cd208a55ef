    3    1    0    1                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.5000000E+02  0.1108969E+12                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.7393127E+09  0.7393127E+08  0.1000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1478625E+10  0.7393127E+08  0.2000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2217938E+10  0.7393127E+08  0.3000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2957251E+10  0.7393127E+08  0.4000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3696563E+10  0.7393127E+08  0.5000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.4435876E+10  0.7393127E+08  0.6000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.5175189E+10  0.7393127E+08  0.7000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.5914501E+10  0.7393127E+08  0.8000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.6653814E+10  0.7393127E+08  0.9000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.7393127E+10  0.7393127E+08  0.1000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.8132439E+10  0.7393127E+08  0.1100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.8871752E+10  0.7393127E+08  0.1200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.9611065E+10  0.7393127E+08  0.1300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1035038E+11  0.7393127E+08  0.1400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1108969E+11  0.7393127E+08  0.1500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1182900E+11  0.7393127E+08  0.1600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1256832E+11  0.7393127E+08  0.1700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1330763E+11  0.7393127E+08  0.1800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1404694E+11  0.7393127E+08  0.1900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1478625E+11  0.7393127E+08  0.2000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1552557E+11  0.7393127E+08  0.2100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1626488E+11  0.7393127E+08  0.2200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1700419E+11  0.7393127E+08  0.2300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1774350E+11  0.7393127E+08  0.2400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1848282E+11  0.7393127E+08  0.2500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1922213E+11  0.7393127E+08  0.2600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1996144E+11  0.7393127E+08  0.2700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2070075E+11  0.7393127E+08  0.2800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2144007E+11  0.7393127E+08  0.2900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2217938E+11  0.7393127E+08  0.3000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2291869E+11  0.7393127E+08  0.3100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.2365801E+11  0.7393127E+08  0.3200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.2439732E+11  0.7393127E+08  0.3300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.2513663E+11  0.7393127E+08  0.3400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2587594E+11  0.7393127E+08  0.3500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2661526E+11  0.7393127E+08  0.3600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2735457E+11  0.7393127E+08  0.3700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.2809388E+11  0.7393127E+08  0.3800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.2883319E+11  0.7393127E+08  0.3900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.2957251E+11  0.7393127E+08  0.4000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.3031182E+11  0.7393127E+08  0.4100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.3105113E+11  0.7393127E+08  0.4200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.3179044E+11  0.7393127E+08  0.4300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.3252976E+11  0.7393127E+08  0.4400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.3326907E+11  0.7393127E+08  0.4500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.3400838E+11  0.7393127E+08  0.4600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.3474770E+11  0.7393127E+08  0.4700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.3548701E+11  0.7393127E+08  0.4800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.3622632E+11  0.7393127E+08  0.4900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.3696563E+11  0.7393127E+08  0.5000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.3770495E+11  0.7393127E+08  0.5100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.3844426E+11  0.7393127E+08  0.5200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.3918357E+11  0.7393127E+08  0.5300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.3992288E+11  0.7393127E+08  0.5400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.4066220E+11  0.7393127E+08  0.5500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.4140151E+11  0.7393127E+08  0.5600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.4214082E+11  0.7393127E+08  0.5700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.4288013E+11  0.7393127E+08  0.5800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.4361945E+11  0.7393127E+08  0.5900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.4435876E+11  0.7393127E+08  0.6000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.4509807E+11  0.7393127E+08  0.6100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.4583738E+11  0.7393127E+08  0.6200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.4657670E+11  0.7393127E+08  0.6300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.4731601E+11  0.7393127E+08  0.6400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.4805532E+11  0.7393127E+08  0.6500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.4879464E+11  0.7393127E+08  0.6600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.4953395E+11  0.7393127E+08  0.6700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.5027326E+11  0.7393127E+08  0.6800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.5101257E+11  0.7393127E+08  0.6900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.5175189E+11  0.7393127E+08  0.7000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.5249120E+11  0.7393127E+08  0.7100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.5323051E+11  0.7393127E+08  0.7200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.5396982E+11  0.7393127E+08  0.7300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.5470914E+11  0.7393127E+08  0.7400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.5544845E+11  0.7393127E+08  0.7500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.5618776E+11  0.7393127E+08  0.7600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.5692707E+11  0.7393127E+08  0.7700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.5766639E+11  0.7393127E+08  0.7800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.5840570E+11  0.7393127E+08  0.7900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.5914501E+11  0.7393127E+08  0.8000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.5988433E+11  0.7393127E+08  0.8100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.6062364E+11  0.7393127E+08  0.8200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.6136295E+11  0.7393127E+08  0.8300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.6210226E+11  0.7393127E+08  0.8400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.6284158E+11  0.7393127E+08  0.8500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.6358089E+11  0.7393127E+08  0.8600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.6432020E+11  0.7393127E+08  0.8700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.6505951E+11  0.7393127E+08  0.8800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.6579883E+11  0.7393127E+08  0.8900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.6653814E+11  0.7393127E+08  0.9000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.6727745E+11  0.7393127E+08  0.9100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.6801676E+11  0.7393127E+08  0.9200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.6875608E+11  0.7393127E+08  0.9300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.6949539E+11  0.7393127E+08  0.9400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.7023470E+11  0.7393127E+08  0.9500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.7097402E+11  0.7393127E+08  0.9600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.7171333E+11  0.7393127E+08  0.9700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.7245264E+11  0.7393127E+08  0.9800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.7319195E+11  0.7393127E+08  0.9900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.7393127E+11  0.7393127E+08  0.1000000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.7467058E+11  0.7393127E+08  0.1010000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.7540989E+11  0.7393127E+08  0.1020000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.7614920E+11  0.7393127E+08  0.1030000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.7688852E+11  0.7393127E+08  0.1040000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.7762783E+11  0.7393127E+08  0.1050000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.7836714E+11  0.7393127E+08  0.1060000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.7910645E+11  0.7393127E+08  0.1070000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.7984577E+11  0.7393127E+08  0.1080000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.8058508E+11  0.7393127E+08  0.1090000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.8132439E+11  0.7393127E+08  0.1100000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.8206371E+11  0.7393127E+08  0.1110000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.8280302E+11  0.7393127E+08  0.1120000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.8354233E+11  0.7393127E+08  0.1130000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.8428164E+11  0.7393127E+08  0.1140000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.8502096E+11  0.7393127E+08  0.1150000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.8576027E+11  0.7393127E+08  0.1160000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.8649958E+11  0.7393127E+08  0.1170000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.8723889E+11  0.7393127E+08  0.1180000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.8797821E+11  0.7393127E+08  0.1190000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.8871752E+11  0.7393127E+08  0.1200000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.8945683E+11  0.7393127E+08  0.1210000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.9019614E+11  0.7393127E+08  0.1220000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.9093546E+11  0.7393127E+08  0.1230000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.9167477E+11  0.7393127E+08  0.1240000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.9241408E+11  0.7393127E+08  0.1250000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.9315340E+11  0.7393127E+08  0.1260000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.9389271E+11  0.7393127E+08  0.1270000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.9463202E+11  0.7393127E+08  0.1280000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.9537133E+11  0.7393127E+08  0.1290000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.9611065E+11  0.7393127E+08  0.1300000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.9684996E+11  0.7393127E+08  0.1310000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.9758927E+11  0.7393127E+08  0.1320000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.9832858E+11  0.7393127E+08  0.1330000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.9906790E+11  0.7393127E+08  0.1340000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.9980721E+11  0.7393127E+08  0.1350000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1005465E+12  0.7393127E+08  0.1360000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1012858E+12  0.7393127E+08  0.1370000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.1020251E+12  0.7393127E+08  0.1380000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1027645E+12  0.7393127E+08  0.1390000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1035038E+12  0.7393127E+08  0.1400000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1042431E+12  0.7393127E+08  0.1410000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1049824E+12  0.7393127E+08  0.1420000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1057217E+12  0.7393127E+08  0.1430000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1064610E+12  0.7393127E+08  0.1440000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1072003E+12  0.7393127E+08  0.1450000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1079396E+12  0.7393127E+08  0.1460000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.1086790E+12  0.7393127E+08  0.1470000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.1094183E+12  0.7393127E+08  0.1480000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.1101576E+12  0.7393127E+08  0.1490000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.1108969E+12  0.7393127E+08  0.1500000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    4                                                                           Line 6 : number of output p-y curves
  0.6000000E+02   17                                                            Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                  Line 8(1): y, p, for soft clay
  0.5250000E-01  0.6965122E+02                                                  Line 8(2): y, p, for soft clay
  0.1312500E+00  0.9453125E+02                                                  Line 8(3): y, p, for soft clay
  0.2625000E+00  0.1191019E+03                                                  Line 8(4): y, p, for soft clay
  0.3937500E+00  0.1363377E+03                                                  Line 8(5): y, p, for soft clay
  0.5250000E+00  0.1500590E+03                                                  Line 8(6): y, p, for soft clay
  0.1050000E+01  0.1890625E+03                                                  Line 8(7): y, p, for soft clay
  0.1575000E+01  0.2164225E+03                                                  Line 8(8): y, p, for soft clay
  0.2100000E+01  0.2382038E+03                                                  Line 8(9): y, p, for soft clay
  0.2625000E+01  0.2565973E+03                                                  Line 8(10): y, p, for soft clay
  0.3150000E+01  0.2726753E+03                                                  Line 8(11): y, p, for soft clay
  0.4200000E+01  0.3001180E+03                                                  Line 8(12): y, p, for soft clay
  0.5250000E+01  0.3232923E+03                                                  Line 8(13): y, p, for soft clay
  0.6300000E+01  0.3435494E+03                                                  Line 8(14): y, p, for soft clay
  0.7350000E+01  0.3616636E+03                                                  Line 8(15): y, p, for soft clay
  0.8400000E+01  0.3781250E+03                                                  Line 8(16): y, p, for soft clay
  0.8925000E+01  0.3781250E+03                                                  Line 8(17): y, p, for soft clay
  0.1200000E+03   17                                                            Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                  Line 8(1): y, p, for soft clay
  0.4500000E-01  0.1082184E+03                                                  Line 8(2): y, p, for soft clay
  0.1125000E+00  0.1468750E+03                                                  Line 8(3): y, p, for soft clay
  0.2250000E+00  0.1850509E+03                                                  Line 8(4): y, p, for soft clay
  0.3375000E+00  0.2118304E+03                                                  Line 8(5): y, p, for soft clay
  0.4500000E+00  0.2331495E+03                                                  Line 8(6): y, p, for soft clay
  0.9000000E+00  0.2937500E+03                                                  Line 8(7): y, p, for soft clay
  0.1350000E+01  0.3362598E+03                                                  Line 8(8): y, p, for soft clay
  0.1800000E+01  0.3701018E+03                                                  Line 8(9): y, p, for soft clay
  0.2250000E+01  0.3986801E+03                                                  Line 8(10): y, p, for soft clay
  0.2700000E+01  0.4236608E+03                                                  Line 8(11): y, p, for soft clay
  0.3600000E+01  0.4662991E+03                                                  Line 8(12): y, p, for soft clay
  0.4500000E+01  0.5023054E+03                                                  Line 8(13): y, p, for soft clay
  0.5400000E+01  0.5337792E+03                                                  Line 8(14): y, p, for soft clay
  0.6300000E+01  0.5619235E+03                                                  Line 8(15): y, p, for soft clay
  0.7200000E+01  0.5875000E+03                                                  Line 8(16): y, p, for soft clay
  0.7650000E+01  0.5875000E+03                                                  Line 8(17): y, p, for soft clay
  0.2400000E+03   17                                                            Line 7:  p-y curve depth in sand, no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                  Line 8(1): y, p, for sand
  0.1065015E-01  0.1520133E+03                                                  Line 8(2): y, p, for sand
  0.4604559E-01  0.3702267E+03                                                  Line 8(3): y, p, for sand
  0.8144103E-01  0.5236512E+03                                                  Line 8(4): y, p, for sand
  0.1168365E+00  0.6521344E+03                                                  Line 8(5): y, p, for sand
  0.1522319E+00  0.7659720E+03                                                  Line 8(6): y, p, for sand
  0.1876274E+00  0.8697881E+03                                                  Line 8(7): y, p, for sand
  0.2230228E+00  0.9661526E+03                                                  Line 8(8): y, p, for sand
  0.2584182E+00  0.1056676E+04                                                  Line 8(9): y, p, for sand
  0.2938137E+00  0.1142450E+04                                                  Line 8(10): y, p, for sand
  0.3292091E+00  0.1224256E+04                                                  Line 8(11): y, p, for sand
  0.3646046E+00  0.1302678E+04                                                  Line 8(12): y, p, for sand
  0.4000000E+00  0.1378167E+04                                                  Line 8(13): y, p, for sand
  0.6500000E+00  0.1901871E+04                                                  Line 8(14): y, p, for sand
  0.9000000E+00  0.2425574E+04                                                  Line 8(15): y, p, for sand
  0.9225000E+00  0.2425574E+04                                                  Line 8(16): y, p, for sand
  0.9450000E+00  0.2425574E+04                                                  Line 8(17): y, p, for sand
  0.3600000E+03   17                                                            Line 7:  p-y curve depth in sand, no. p-y points on curve no. 4
  0.0000000E+00  0.0000000E+00                                                  Line 8(1): y, p, for sand
  0.4679631E-01  0.1173341E+04                                                  Line 8(2): y, p, for sand
  0.7890574E-01  0.1612046E+04                                                  Line 8(3): y, p, for sand
  0.1110152E+00  0.1983937E+04                                                  Line 8(4): y, p, for sand
  0.1431246E+00  0.2315313E+04                                                  Line 8(5): y, p, for sand
  0.1752340E+00  0.2618517E+04                                                  Line 8(6): y, p, for sand
  0.2073434E+00  0.2900568E+04                                                  Line 8(7): y, p, for sand
  0.2394529E+00  0.3165929E+04                                                  Line 8(8): y, p, for sand
  0.2715623E+00  0.3417653E+04                                                  Line 8(9): y, p, for sand
  0.3036717E+00  0.3657945E+04                                                  Line 8(10): y, p, for sand
  0.3357811E+00  0.3888460E+04                                                  Line 8(11): y, p, for sand
  0.3678906E+00  0.4110478E+04                                                  Line 8(12): y, p, for sand
  0.4000000E+00  0.4325017E+04                                                  Line 8(13): y, p, for sand
  0.6500000E+00  0.5968524E+04                                                  Line 8(14): y, p, for sand
  0.9000000E+00  0.7612030E+04                                                  Line 8(15): y, p, for sand
  0.9225000E+00  0.7612030E+04                                                  Line 8(16): y, p, for sand
  0.9450000E+00  0.7612030E+04                                                  Line 8(17): y, p, for sand
    1  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.6198439E+00  0.0000000E+00  0.2000000E+05 -0.8023626E+02  0.7393127E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  0.7200000E+01  0.5891198E+00  0.1434565E+06  0.1939757E+05 -0.8710610E+02  0.7393127E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1440000E+02  0.5584963E+00  0.2823924E+06  0.1874592E+05 -0.9390596E+02  0.7393127E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  0.2160000E+02  0.5280707E+00  0.4164502E+06  0.1804565E+05 -0.1006142E+03  0.7393127E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2880000E+02  0.4979372E+00  0.5452777E+06  0.1729749E+05 -0.1072083E+03  0.7393127E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.4681861E+00  0.6685283E+06  0.1650235E+05 -0.1136653E+03  0.7393127E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  0.4320000E+02  0.4389037E+00  0.7858631E+06  0.1566129E+05 -0.1199610E+03  0.7393127E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  0.5040000E+02  0.4101724E+00  0.8969516E+06  0.1477558E+05 -0.1260708E+03  0.7393127E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  0.5760000E+02  0.3820699E+00  0.1001473E+07  0.1384663E+05 -0.1319690E+03  0.7393127E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  0.6480000E+02  0.3546698E+00  0.1099118E+07  0.1287608E+05 -0.1376290E+03  0.7393127E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.3280403E+00  0.1189590E+07  0.1186573E+05 -0.1430234E+03  0.7393127E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  0.7920000E+02  0.3022449E+00  0.1272606E+07  0.1081760E+05 -0.1481236E+03  0.7393127E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  0.8640000E+02  0.2773419E+00  0.1347899E+07  0.9733918E+04 -0.1529000E+03  0.7393127E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  0.9360000E+02  0.2533840E+00  0.1415218E+07  0.8617120E+04 -0.1573217E+03  0.7393127E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  0.1008000E+03  0.2304184E+00  0.1474331E+07  0.7469878E+04 -0.1613566E+03  0.7393127E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.2084867E+00  0.1525029E+07  0.6295099E+04 -0.1649711E+03  0.7393127E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  0.1152000E+03  0.1876243E+00  0.1567120E+07  0.5095936E+04 -0.1681298E+03  0.7393127E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1224000E+03  0.1678607E+00  0.1600441E+07  0.3875805E+04 -0.1707954E+03  0.7393127E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1296000E+03  0.1492193E+00  0.1624852E+07  0.2638400E+04 -0.1729283E+03  0.7393127E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1368000E+03  0.1317173E+00  0.1640242E+07  0.1387708E+04 -0.1744861E+03  0.7393127E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.1153654E+00  0.1646528E+07  0.1280358E+03 -0.1754229E+03  0.7393127E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1512000E+03  0.1001681E+00  0.1643663E+07 -0.1135964E+04 -0.1756883E+03  0.7393127E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1584000E+03  0.8612322E-01  0.1631632E+07 -0.2399256E+04 -0.1752262E+03  0.7393127E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1656000E+03  0.7322246E-01  0.1610461E+07 -0.3656372E+04 -0.1739726E+03  0.7393127E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1728000E+03  0.6145095E-01  0.1580214E+07 -0.4901343E+04 -0.1718527E+03  0.7393127E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.5078747E-01  0.1541003E+07 -0.6127607E+04 -0.1687762E+03  0.7393127E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1872000E+03  0.4120453E-01  0.1492989E+07 -0.7327867E+04 -0.1646293E+03  0.7393127E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1944000E+03  0.3266846E-01  0.1436388E+07 -0.8493873E+04 -0.1592614E+03  0.7393127E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  0.2016000E+03  0.2513958E-01  0.1371480E+07 -0.9616075E+04 -0.1524613E+03  0.7393127E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  0.2088000E+03  0.1857236E-01  0.1298621E+07 -0.1068301E+05 -0.1439084E+03  0.7393127E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  0.2160000E+03  0.1291573E-01  0.1218256E+07 -0.1168011E+05 -0.1330653E+03  0.7393127E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  0.2232000E+03  0.8113332E-02  0.1130950E+07 -0.1258622E+05 -0.1186310E+03  0.7393127E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  0.2304000E+03  0.4103945E-02  0.1037455E+07 -0.1336139E+05 -0.9669440E+02  0.7393127E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  0.2376000E+03  0.8220129E-03  0.9389110E+06 -0.1391797E+05 -0.5791246E+02  0.7393127E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2448000E+03 -0.1801562E-02  0.8373317E+06 -0.1403109E+05  0.2649261E+02  0.7393127E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.3838008E-02  0.7370964E+06 -0.1372358E+05  0.5892628E+02  0.7393127E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2592000E+03 -0.5357607E-02  0.6398900E+06 -0.1320282E+05  0.8572896E+02  0.7393127E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2664000E+03 -0.6428520E-02  0.5471053E+06 -0.1250888E+05  0.1070307E+03  0.7393127E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2736000E+03 -0.7115808E-02  0.4598500E+06 -0.1168047E+05  0.1230846E+03  0.7393127E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2808000E+03 -0.7480653E-02  0.3789592E+06 -0.1075409E+05  0.1342430E+03  0.7393127E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.7579774E-02  0.3050143E+06 -0.9763454E+04  0.1409334E+03  0.7393127E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2952000E+03 -0.7465022E-02  0.2383647E+06 -0.8739000E+04  0.1436371E+03  0.7393127E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  0.3024000E+03 -0.7183131E-02  0.1791529E+06 -0.7707582E+04  0.1428678E+03  0.7393127E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  0.3096000E+03 -0.6775619E-02  0.1273410E+06 -0.6692306E+04  0.1391533E+03  0.7393127E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  0.3168000E+03 -0.6278817E-02  0.8273842E+05 -0.5712486E+04  0.1330190E+03  0.7393127E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.5723999E-02  0.4502863E+05 -0.4783711E+04  0.1249741E+03  0.7393127E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  0.3312000E+03 -0.5137608E-02  0.1379592E+05 -0.3918003E+04  0.1155004E+03  0.7393127E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  0.3384000E+03 -0.4541543E-02 -0.1144974E+05 -0.3124047E+04  0.1050429E+03  0.7393127E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  0.3456000E+03 -0.3953506E-02 -0.3124957E+05 -0.2407479E+04  0.9400390E+02  0.7393127E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  0.3528000E+03 -0.3387381E-02 -0.4617514E+05 -0.1771208E+04  0.8273798E+02  0.7393127E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.2853634E-02 -0.5680996E+05 -0.1215771E+04  0.7155018E+02  0.7393127E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3672000E+03 -0.2359722E-02 -0.6373362E+05 -0.7396872E+03  0.6069524E+02  0.7393127E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3744000E+03 -0.1910499E-02 -0.6750861E+05 -0.3398213E+03  0.5037862E+02  0.7393127E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3816000E+03 -0.1508612E-02 -0.6866960E+05 -0.1172688E+02  0.4075871E+02  0.7393127E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3888000E+03 -0.1154877E-02 -0.6771526E+05  0.2500247E+03  0.3195007E+02  0.7393127E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.8486222E-03 -0.6510225E+05  0.4515434E+03  0.2402734E+02  0.7393127E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  0.4032000E+03 -0.5880169E-03 -0.6124138E+05  0.5993490E+03  0.1702976E+02  0.7393127E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  0.4104000E+03 -0.3703535E-03 -0.5649553E+05  0.7001335E+03  0.1096593E+02  0.7393127E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  0.4176000E+03 -0.1923044E-03 -0.5117924E+05  0.7605578E+03  0.5818622E+01  0.7393127E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  0.4248000E+03 -0.5014171E-04 -0.4555951E+05  0.7870836E+03  0.1549647E+01  0.7393127E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.6007500E-04 -0.3985785E+05  0.7858383E+03 -0.1895568E+01  0.7393127E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  0.4392000E+03  0.1423437E-03 -0.3425306E+05  0.7625131E+03 -0.4583660E+01  0.7393127E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  0.4464000E+03  0.2005944E-03 -0.2888469E+05  0.7222901E+03 -0.6589398E+01  0.7393127E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  0.4536000E+03  0.2385915E-03 -0.2385690E+05  0.6697964E+03 -0.7992183E+01  0.7393127E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  0.4608000E+03  0.2598602E-03 -0.1924259E+05  0.6090816E+03 -0.8873020E+01  0.7393127E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.2676363E-03 -0.1508758E+05  0.5436157E+03 -0.9311963E+01  0.7393127E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  0.4752000E+03  0.2648330E-03 -0.1141477E+05  0.4763029E+03 -0.9386040E+01  0.7393127E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4824000E+03  0.2540258E-03 -0.8228134E+04  0.4095097E+03 -0.9167627E+01  0.7393127E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4896000E+03  0.2374491E-03 -0.5516461E+04  0.3451025E+03 -0.8723251E+01  0.7393127E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4968000E+03  0.2170043E-03 -0.3256807E+04  0.2844928E+03 -0.8112782E+01  0.7393127E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.1942758E-03 -0.1417605E+04  0.2286865E+03 -0.7388961E+01  0.7393127E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  0.5112000E+03  0.1705534E-03  0.3860216E+02  0.1783362E+03 -0.6597235E+01  0.7393127E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  0.5184000E+03  0.1468580E-03  0.1152808E+04  0.1337932E+03 -0.5775829E+01  0.7393127E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  0.5256000E+03  0.1239709E-03  0.1967554E+04  0.9515852E+02 -0.4956029E+01  0.7393127E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  0.5328000E+03  0.1024635E-03  0.2525310E+04  0.6233140E+02 -0.4162615E+01  0.7393127E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.8272679E-04  0.2867188E+04  0.3505410E+02 -0.3414412E+01  0.7393127E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  0.5472000E+03  0.6500054E-04  0.3031962E+04  0.1295254E+02 -0.2724911E+01  0.7393127E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  0.5544000E+03  0.4940028E-04  0.3055371E+04 -0.4427717E+01 -0.2102938E+01  0.7393127E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  0.5616000E+03  0.3594242E-04  0.2969656E+04 -0.1759030E+02 -0.1553336E+01  0.7393127E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  0.5688000E+03  0.2456686E-04  0.2803312E+04 -0.2706180E+02 -0.1077634E+01  0.7393127E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  0.5760000E+03  0.1515696E-04  0.2581005E+04 -0.3337015E+02 -0.6746869E+00  0.7393127E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  0.5832000E+03  0.7556832E-05  0.2323632E+04 -0.3702762E+02 -0.3412768E+00  0.7393127E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  0.5904000E+03  0.1586021E-05  0.2048486E+04 -0.3851777E+02 -0.7265460E-01  0.7393127E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  0.5976000E+03 -0.2948408E-05  0.1769502E+04 -0.3828622E+02  0.1369752E+00  0.7393127E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  0.6048000E+03 -0.6242077E-05  0.1497556E+04 -0.3673458E+02  0.2940353E+00  0.7393127E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  0.6120000E+03 -0.8485673E-05  0.1240801E+04 -0.3421727E+02  0.4052193E+00  0.7393127E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  0.6192000E+03 -0.9859228E-05  0.1005008E+04 -0.3104056E+02  0.4772000E+00  0.7393127E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  0.6264000E+03 -0.1052808E-04  0.7939187E+03 -0.2746361E+02  0.5163956E+00  0.7393127E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  0.6336000E+03 -0.1064024E-04  0.6095713E+03 -0.2370094E+02  0.5287920E+00  0.7393127E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  0.6408000E+03 -0.1032498E-04  0.4526150E+03 -0.1992595E+02  0.5198148E+00  0.7393127E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.9692347E-05  0.3225902E+03 -0.1627534E+02  0.4942453E+00  0.7393127E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  0.6552000E+03 -0.8833516E-05  0.2181756E+03 -0.1285382E+02  0.4561747E+00  0.7393127E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  0.6624000E+03 -0.7821702E-05  0.1374016E+03 -0.9739225E+01  0.4089918E+00  0.7393127E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  0.6696000E+03 -0.6713544E-05  0.7782479E+02 -0.6987425E+01  0.3553972E+00  0.7393127E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  0.6768000E+03 -0.5550815E-05  0.3666909E+02 -0.4637202E+01  0.2974424E+00  0.7393127E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.4362374E-05  0.1093152E+02 -0.2714699E+01  0.2365862E+00  0.7393127E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  0.6912000E+03 -0.3166268E-05 -0.2541810E+01 -0.1237421E+01  0.1737691E+00  0.7393127E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  0.6984000E+03 -0.1971944E-05 -0.7006861E+01 -0.2176491E+00  0.1095008E+00  0.7393127E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  0.7056000E+03 -0.7825337E-06 -0.5795144E+01  0.3348122E+00  0.4396067E-01  0.7393127E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  0.7128000E+03  0.4028133E-06 -0.2304304E+01  0.4106666E+00 -0.2289001E-01  0.7393127E+11 Line 10(100): nodal depth, y, M, V, p, EI
  0.7200000E+03  0.1586545E-05  0.0000000E+00  0.0000000E+00 -0.9118404E-01  0.7393127E+11 Line 10(101): nodal depth, y, M, V, p, EI
   15                                                                           Line 11: Num. points on Ytop vs. pile length curve for load case 1
  0.7200000E+03  0.6198439E+00  0.1646528E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.6840000E+03  0.6198485E+00  0.1646303E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.6480000E+03  0.6198708E+00  0.1645735E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.6120000E+03  0.6197509E+00  0.1646241E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.5760000E+03  0.6198413E+00  0.1646098E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.5400000E+03  0.6197341E+00  0.1646255E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.5040000E+03  0.6197744E+00  0.1646080E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.4680000E+03  0.6197853E+00  0.1646064E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.4320000E+03  0.6200362E+00  0.1645575E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.3960000E+03  0.6200785E+00  0.1645661E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.3600000E+03  0.6205336E+00  0.1645113E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.3240000E+03  0.6325214E+00  0.1633711E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.2880000E+03  0.7269919E+00  0.1564189E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.2520000E+03  0.1168392E+01  0.1387711E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.2160000E+03  0.3162136E+01  0.1141166E+07  0.2000000E+05                    Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)
  0.2000000E+05  0.6198439E+00  0.1646528E+07  0.2000000E+05 -0.4267238E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  0.2000000E+04  0.1000000E+02  0.7714956E+06  0.8188132E+08  0.3280159E+08  0.3574452E+10  0.2592368E-02  0.2797632E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  0.6020600E+04  0.3010300E+02  0.3181766E+06  0.8188132E+08  0.1845237E+08  0.3574452E+10  0.1892220E-01  0.8421711E-08  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  0.9542425E+04  0.4771213E+02  0.2216885E+06  0.8188132E+08  0.1460041E+08  0.3574452E+10  0.4304430E-01  0.1334810E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  0.1204120E+05  0.6020600E+02  0.1858067E+06  0.8188132E+08  0.1303279E+08  0.3574452E+10  0.6480499E-01  0.1684342E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  0.1397940E+05  0.6989700E+02  0.1661932E+06  0.8188132E+08  0.1213191E+08  0.3574452E+10  0.8411535E-01  0.1955461E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  0.1556303E+05  0.7781513E+02  0.1535261E+06  0.8188132E+08  0.1153105E+08  0.3574452E+10  0.1013705E+00  0.2176981E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  0.1690196E+05  0.8450980E+02  0.1443688E+06  0.8188132E+08  0.1107976E+08  0.3574452E+10  0.1170749E+00  0.2364273E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  0.1806180E+05  0.9030900E+02  0.1376189E+06  0.8188132E+08  0.1074830E+08  0.3574452E+10  0.1312451E+00  0.2526513E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  0.1908485E+05  0.9542425E+02  0.1320812E+06  0.8188132E+08  0.1046362E+08  0.3574452E+10  0.1444933E+00  0.2669619E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  0.2000000E+05  0.1000000E+03  0.1275176E+06  0.8188132E+08  0.1022437E+08  0.3574452E+10  0.1568411E+00  0.2797632E-07  Line 14: V, M, K22, K23, K32, K33, ytop, theta
