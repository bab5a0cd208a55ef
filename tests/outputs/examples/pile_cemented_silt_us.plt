    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  0.1108859E+12                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.7392390E+09  0.7392390E+08  0.1000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1478478E+10  0.7392390E+08  0.2000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2217717E+10  0.7392390E+08  0.3000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2956956E+10  0.7392390E+08  0.4000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3696195E+10  0.7392390E+08  0.5000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.4435434E+10  0.7392390E+08  0.6000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.5174673E+10  0.7392390E+08  0.7000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.5913912E+10  0.7392390E+08  0.8000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.6653151E+10  0.7392390E+08  0.9000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.7392390E+10  0.7392390E+08  0.1000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.8131629E+10  0.7392390E+08  0.1100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.8870868E+10  0.7392390E+08  0.1200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.9610107E+10  0.7392390E+08  0.1300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1034935E+11  0.7392390E+08  0.1400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1108859E+11  0.7392390E+08  0.1500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1182782E+11  0.7392390E+08  0.1600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1256706E+11  0.7392390E+08  0.1700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1330630E+11  0.7392390E+08  0.1800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1404554E+11  0.7392390E+08  0.1900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1478478E+11  0.7392390E+08  0.2000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1552402E+11  0.7392390E+08  0.2100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1626326E+11  0.7392390E+08  0.2200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1700250E+11  0.7392390E+08  0.2300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1774174E+11  0.7392390E+08  0.2400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1848098E+11  0.7392390E+08  0.2500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1922021E+11  0.7392390E+08  0.2600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1995945E+11  0.7392390E+08  0.2700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2069869E+11  0.7392390E+08  0.2800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2143793E+11  0.7392390E+08  0.2900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2217717E+11  0.7392390E+08  0.3000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2291641E+11  0.7392390E+08  0.3100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.2365565E+11  0.7392390E+08  0.3200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.2439489E+11  0.7392390E+08  0.3300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.2513413E+11  0.7392390E+08  0.3400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2587337E+11  0.7392390E+08  0.3500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2661260E+11  0.7392390E+08  0.3600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2735184E+11  0.7392390E+08  0.3700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.2809108E+11  0.7392390E+08  0.3800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.2883032E+11  0.7392390E+08  0.3900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.2956956E+11  0.7392390E+08  0.4000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.3030880E+11  0.7392390E+08  0.4100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.3104804E+11  0.7392390E+08  0.4200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.3178728E+11  0.7392390E+08  0.4300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.3252652E+11  0.7392390E+08  0.4400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.3326576E+11  0.7392390E+08  0.4500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.3400499E+11  0.7392390E+08  0.4600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.3474423E+11  0.7392390E+08  0.4700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.3548347E+11  0.7392390E+08  0.4800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.3622271E+11  0.7392390E+08  0.4900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.3696195E+11  0.7392390E+08  0.5000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.3770119E+11  0.7392390E+08  0.5100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.3844043E+11  0.7392390E+08  0.5200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.3917967E+11  0.7392390E+08  0.5300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.3991891E+11  0.7392390E+08  0.5400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.4065815E+11  0.7392390E+08  0.5500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.4139738E+11  0.7392390E+08  0.5600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.4213662E+11  0.7392390E+08  0.5700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.4287586E+11  0.7392390E+08  0.5800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.4361510E+11  0.7392390E+08  0.5900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.4435434E+11  0.7392390E+08  0.6000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.4509358E+11  0.7392390E+08  0.6100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.4583282E+11  0.7392390E+08  0.6200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.4657206E+11  0.7392390E+08  0.6300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.4731130E+11  0.7392390E+08  0.6400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.4805054E+11  0.7392390E+08  0.6500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.4878977E+11  0.7392390E+08  0.6600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.4952901E+11  0.7392390E+08  0.6700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.5026825E+11  0.7392390E+08  0.6800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.5100749E+11  0.7392390E+08  0.6900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.5174673E+11  0.7392390E+08  0.7000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.5248597E+11  0.7392390E+08  0.7100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.5322521E+11  0.7392390E+08  0.7200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.5396445E+11  0.7392390E+08  0.7300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.5470369E+11  0.7392390E+08  0.7400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.5544293E+11  0.7392390E+08  0.7500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.5618216E+11  0.7392390E+08  0.7600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.5692140E+11  0.7392390E+08  0.7700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.5766064E+11  0.7392390E+08  0.7800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.5839988E+11  0.7392390E+08  0.7900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.5913912E+11  0.7392390E+08  0.8000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.5987836E+11  0.7392390E+08  0.8100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.6061760E+11  0.7392390E+08  0.8200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.6135684E+11  0.7392390E+08  0.8300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.6209608E+11  0.7392390E+08  0.8400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.6283532E+11  0.7392390E+08  0.8500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.6357455E+11  0.7392390E+08  0.8600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.6431379E+11  0.7392390E+08  0.8700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.6505303E+11  0.7392390E+08  0.8800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.6579227E+11  0.7392390E+08  0.8900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.6653151E+11  0.7392390E+08  0.9000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.6727075E+11  0.7392390E+08  0.9100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.6800999E+11  0.7392390E+08  0.9200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.6874923E+11  0.7392390E+08  0.9300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.6948847E+11  0.7392390E+08  0.9400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.7022771E+11  0.7392390E+08  0.9500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.7096694E+11  0.7392390E+08  0.9600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.7170618E+11  0.7392390E+08  0.9700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.7244542E+11  0.7392390E+08  0.9800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.7318466E+11  0.7392390E+08  0.9900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.7392390E+11  0.7392390E+08  0.1000000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.7466314E+11  0.7392390E+08  0.1010000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.7540238E+11  0.7392390E+08  0.1020000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.7614162E+11  0.7392390E+08  0.1030000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.7688086E+11  0.7392390E+08  0.1040000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.7762010E+11  0.7392390E+08  0.1050000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.7835933E+11  0.7392390E+08  0.1060000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.7909857E+11  0.7392390E+08  0.1070000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.7983781E+11  0.7392390E+08  0.1080000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.8057705E+11  0.7392390E+08  0.1090000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.8131629E+11  0.7392390E+08  0.1100000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.8205553E+11  0.7392390E+08  0.1110000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.8279477E+11  0.7392390E+08  0.1120000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.8353401E+11  0.7392390E+08  0.1130000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.8427325E+11  0.7392390E+08  0.1140000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.8501249E+11  0.7392390E+08  0.1150000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.8575172E+11  0.7392390E+08  0.1160000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.8649096E+11  0.7392390E+08  0.1170000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.8723020E+11  0.7392390E+08  0.1180000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.8796944E+11  0.7392390E+08  0.1190000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.8870868E+11  0.7392390E+08  0.1200000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.8944792E+11  0.7392390E+08  0.1210000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.9018716E+11  0.7392390E+08  0.1220000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.9092640E+11  0.7392390E+08  0.1230000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.9166564E+11  0.7392390E+08  0.1240000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.9240488E+11  0.7392390E+08  0.1250000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.9314411E+11  0.7392390E+08  0.1260000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.9388335E+11  0.7392390E+08  0.1270000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.9462259E+11  0.7392390E+08  0.1280000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.9536183E+11  0.7392390E+08  0.1290000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.9610107E+11  0.7392390E+08  0.1300000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.9684031E+11  0.7392390E+08  0.1310000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.9757955E+11  0.7392390E+08  0.1320000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.9831879E+11  0.7392390E+08  0.1330000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.9905803E+11  0.7392390E+08  0.1340000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.9979727E+11  0.7392390E+08  0.1350000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1005365E+12  0.7392390E+08  0.1360000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1012757E+12  0.7392390E+08  0.1370000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.1020150E+12  0.7392390E+08  0.1380000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1027542E+12  0.7392390E+08  0.1390000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1034935E+12  0.7392390E+08  0.1400000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1042327E+12  0.7392390E+08  0.1410000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1049719E+12  0.7392390E+08  0.1420000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1057112E+12  0.7392390E+08  0.1430000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1064504E+12  0.7392390E+08  0.1440000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1071897E+12  0.7392390E+08  0.1450000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1079289E+12  0.7392390E+08  0.1460000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.1086681E+12  0.7392390E+08  0.1470000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.1094074E+12  0.7392390E+08  0.1480000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.1101466E+12  0.7392390E+08  0.1490000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.1108859E+12  0.7392390E+08  0.1500000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  121    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.4628965E+00  0.0000000E+00  0.3000000E+05 -0.9171655E+02  0.7392390E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.4373643E+00  0.1783491E+06  0.2942684E+05 -0.9933795E+02  0.7392390E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.4119189E+00  0.3531220E+06  0.2880889E+05 -0.1066427E+03  0.7392390E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.3866454E+00  0.5240558E+06  0.2814815E+05 -0.1136041E+03  0.7392390E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.3616272E+00  0.6908999E+06  0.2744676E+05 -0.1201950E+03  0.7392390E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.3369455E+00  0.8534169E+06  0.2670701E+05 -0.1263874E+03  0.7392390E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.3126793E+00  0.1011384E+07  0.2593139E+05 -0.1321526E+03  0.7392390E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.2889057E+00  0.1164594E+07  0.2512255E+05 -0.1374610E+03  0.7392390E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.2656992E+00  0.1312855E+07  0.2428332E+05 -0.1422821E+03  0.7392390E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.2431321E+00  0.1455993E+07  0.2341672E+05 -0.1465844E+03  0.7392390E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.2212740E+00  0.1593855E+07  0.2252596E+05 -0.1503355E+03  0.7392390E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.2001921E+00  0.1726305E+07  0.2161445E+05 -0.1535019E+03  0.7392390E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.1799508E+00  0.1853229E+07  0.2068580E+05 -0.1560488E+03  0.7392390E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.1606121E+00  0.1974535E+07  0.1974383E+05 -0.1579409E+03  0.7392390E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.1422350E+00  0.2090155E+07  0.1879258E+05 -0.1591419E+03  0.7392390E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.1248757E+00  0.2200045E+07  0.1783631E+05 -0.1596152E+03  0.7392390E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.1085879E+00  0.2304190E+07  0.1519717E+05 -0.7200965E+03  0.7392390E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.9342210E-01  0.2382411E+07  0.9892342E+04 -0.1048180E+04  0.7392390E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.7941654E-01  0.2422898E+07  0.3803079E+04 -0.9815747E+03  0.7392390E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.6659091E-01  0.2428048E+07 -0.1838542E+04 -0.8989657E+03  0.7392390E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.5494770E-01  0.2400836E+07 -0.6948714E+04 -0.8044249E+03  0.7392390E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.4447368E-01  0.2344664E+07 -0.1146735E+05 -0.7017869E+03  0.7392390E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.3514147E-01  0.2263228E+07 -0.1535647E+05 -0.5945876E+03  0.7392390E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.2691143E-01  0.2160386E+07 -0.1859828E+05 -0.4860157E+03  0.7392390E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.1973346E-01  0.2040048E+07 -0.2119297E+05 -0.3788791E+03  0.7392390E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.1354898E-01  0.1906071E+07 -0.2315636E+05 -0.2755838E+03  0.7392390E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.8292724E-02  0.1762172E+07 -0.2451749E+05 -0.1781263E+03  0.7392390E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.3894626E-02  0.1611861E+07 -0.2531615E+05 -0.8809576E+02  0.7392390E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.2814835E-03  0.1458378E+07 -0.2560050E+05 -0.6688000E+01  0.7392390E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03 -0.2621447E-02  0.1304655E+07 -0.2542475E+05  0.6527358E+02  0.7392390E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03 -0.4889027E-02  0.1153281E+07 -0.2484700E+05  0.1273094E+03  0.7392390E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03 -0.6594975E-02  0.1006491E+07 -0.2392732E+05  0.1792503E+03  0.7392390E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03 -0.7810773E-02  0.8661534E+06 -0.2272597E+05  0.2211997E+03  0.7392390E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03 -0.8604767E-02  0.7337792E+06 -0.2130188E+05  0.2534949E+03  0.7392390E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03 -0.9041419E-02  0.6105308E+06 -0.1971140E+05  0.2766658E+03  0.7392390E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03 -0.9180750E-02  0.4972423E+06 -0.1800722E+05  0.2913954E+03  0.7392390E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.9077931E-02  0.3944442E+06 -0.1623759E+05  0.2984808E+03  0.7392390E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03 -0.8783022E-02  0.3023913E+06 -0.1444576E+05  0.2987969E+03  0.7392390E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03 -0.8340852E-02  0.2210951E+06 -0.1266958E+05  0.2932629E+03  0.7392390E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.7791013E-02  0.1503563E+06 -0.1094135E+05  0.2828124E+03  0.7392390E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.7167951E-02  0.8979886E+05 -0.9287813E+04  0.2683668E+03  0.7392390E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.6501159E-02  0.3890259E+05 -0.7730272E+04  0.2508136E+03  0.7392390E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.5815421E-02 -0.2964400E+04 -0.6284869E+04  0.2309875E+03  0.7392390E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.5131127E-02 -0.3651584E+05 -0.4962935E+04  0.2096570E+03  0.7392390E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.4464616E-02 -0.6251962E+05 -0.3771425E+04  0.1875131E+03  0.7392390E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.3828551E-02 -0.8177294E+05 -0.2713397E+04  0.1651630E+03  0.7392390E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.3232309E-02 -0.9508038E+05 -0.1788529E+04  0.1431261E+03  0.7392390E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.2682369E-02 -0.1032353E+06 -0.9936526E+03  0.1218328E+03  0.7392390E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.2182704E-02 -0.1070042E+06 -0.3232754E+03  0.1016263E+03  0.7392390E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.1735149E-02 -0.1071146E+06  0.1906973E+03  0.6969793E+02  0.7392390E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.1339756E-02 -0.1047158E+06  0.5650967E+03  0.5510187E+02  0.7392390E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.9953596E-03 -0.1003334E+06  0.8560813E+03  0.4189297E+02  0.7392390E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.6998239E-03 -0.9444287E+05  0.1072139E+04  0.3012621E+02  0.7392390E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.4502806E-03 -0.8746776E+05  0.1221966E+04  0.1981607E+02  0.7392390E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.2433331E-03 -0.7977928E+05  0.1314241E+04  0.1094227E+02  0.7392390E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.7523702E-04 -0.7169688E+05  0.1357434E+04  0.3455507E+01  0.7392390E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03  0.5794358E-04 -0.6349007E+05  0.1359650E+04 -0.2716874E+01  0.7392390E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03  0.1602053E-03 -0.5538108E+05  0.1328503E+04 -0.7665548E+01  0.7392390E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03  0.2354972E-03 -0.4754804E+05  0.1271023E+04 -0.1149421E+02  0.7392390E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03  0.2876337E-03 -0.4012880E+05  0.1193596E+04 -0.1431504E+02  0.7392390E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03  0.3202281E-03 -0.3322489E+05  0.1101917E+04 -0.1624462E+02  0.7392390E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03  0.3366423E-03 -0.2690580E+05  0.1000981E+04 -0.1740046E+02  0.7392390E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03  0.3399538E-03 -0.2121312E+05  0.8950861E+03 -0.1789798E+02  0.7392390E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03  0.3329348E-03 -0.1616476E+05  0.7878480E+03 -0.1784806E+02  0.7392390E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03  0.3180437E-03 -0.1175894E+05  0.6822385E+03 -0.1735510E+02  0.7392390E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03  0.2974262E-03 -0.7977901E+04  0.5806265E+03 -0.1651556E+02  0.7392390E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03  0.2729235E-03 -0.4791421E+04  0.4848289E+03 -0.1541698E+02  0.7392390E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03  0.2460874E-03 -0.2159953E+04  0.3961661E+03 -0.1413730E+02  0.7392390E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03  0.2181995E-03 -0.3742817E+02  0.3155202E+03 -0.1274466E+02  0.7392390E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03  0.1902934E-03  0.1626289E+04  0.2433941E+03 -0.1129739E+02  0.7392390E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03  0.1631793E-03  0.2883301E+04  0.1799689E+03 -0.9844324E+01  0.7392390E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03  0.1374693E-03  0.3785917E+04  0.1251602E+03 -0.8425253E+01  0.7392390E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.1136029E-03  0.4385223E+04  0.7866968E+02 -0.7071586E+01  0.7392390E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03  0.9187215E-04  0.4729953E+04  0.4003368E+02 -0.5807080E+01  0.7392390E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.7244480E-04  0.4865627E+04  0.8666466E+01 -0.4648658E+01  0.7392390E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.5538695E-04  0.4833950E+04 -0.1610128E+02 -0.3607257E+01  0.7392390E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.4068318E-04  0.4672412E+04 -0.3498909E+02 -0.2688681E+01  0.7392390E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.2825480E-04  0.4414081E+04 -0.4873844E+02 -0.1894436E+01  0.7392390E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.1797603E-04  0.4087551E+04 -0.6038153E+02 -0.1986593E+01  0.7392390E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.9687849E-05  0.3689503E+04 -0.6959856E+02 -0.1085751E+01  0.7392390E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.3196404E-05  0.3252368E+04 -0.7394547E+02 -0.3632184E+00  0.7392390E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03 -0.1711179E-05  0.2802157E+04 -0.7444378E+02  0.1971166E+00  0.7392390E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03 -0.5254146E-05  0.2359043E+04 -0.7201211E+02  0.6134397E+00  0.7392390E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03 -0.7648290E-05  0.1938012E+04 -0.6745710E+02  0.9048956E+00  0.7392390E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03 -0.9098647E-05  0.1549557E+04 -0.6147036E+02  0.1090686E+01  0.7392390E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03 -0.9794389E-05  0.1200368E+04 -0.5463020E+02  0.1189366E+01  0.7392390E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03 -0.9905567E-05  0.8939950E+03 -0.4740714E+02  0.1218320E+01  0.7392390E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03 -0.9581381E-05  0.6314819E+03 -0.4017200E+02  0.1193394E+01  0.7392390E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03 -0.8949672E-05  0.4119310E+03 -0.3320579E+02  0.1128674E+01  0.7392390E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03 -0.8117357E-05  0.2330124E+03 -0.2671066E+02  0.1036371E+01  0.7392390E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03 -0.7171568E-05  0.9140312E+02 -0.2082113E+02  0.9268064E+00  0.7392390E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03 -0.6181267E-05 -0.1684113E+02 -0.1561530E+02  0.8084692E+00  0.7392390E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03 -0.5199167E-05 -0.9598048E+02 -0.1112551E+02  0.6881277E+00  0.7392390E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03 -0.4263809E-05 -0.1503472E+03 -0.7348183E+01  0.5709813E+00  0.7392390E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03 -0.3401668E-05 -0.1841587E+03 -0.4252732E+01  0.4608357E+00  0.7392390E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03 -0.2629209E-05 -0.2013800E+03 -0.1789356E+01  0.3602896E+00  0.7392390E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03 -0.1954821E-05 -0.2056309E+03  0.1042892E+00  0.2709253E+00  0.7392390E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03 -0.1380572E-05 -0.2001286E+03  0.1497541E+01  0.1934919E+00  0.7392390E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03 -0.9037827E-06 -0.1876605E+03  0.2462251E+01  0.1280782E+00  0.7392390E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03 -0.5183820E-06 -0.1705815E+03  0.3069297E+01  0.7427037E-01  0.7392390E+11 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03 -0.2160523E-06 -0.1508289E+03  0.3385983E+01  0.3129160E-01  0.7392390E+11 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03  0.1282567E-07 -0.1299497E+03  0.3474225E+01 -0.1877594E-02  0.7392390E+11 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03  0.1784197E-06 -0.1091382E+03  0.3389398E+01 -0.2639782E-01  0.7392390E+11 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03  0.2908649E-06 -0.8927697E+02  0.3179740E+01 -0.4348821E-01  0.7392390E+11 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03  0.3598333E-06 -0.7098131E+02  0.2886192E+01 -0.5436126E-01  0.7392390E+11 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03  0.3942347E-06 -0.5464267E+02  0.2542588E+01 -0.6017340E-01  0.7392390E+11 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03  0.4020258E-06 -0.4047026E+02  0.2176098E+01 -0.6198975E-01  0.7392390E+11 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03  0.3901084E-06 -0.2852948E+02  0.1807847E+01 -0.6076073E-01  0.7392390E+11 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03  0.3642976E-06 -0.1877609E+02  0.1453638E+01 -0.5730891E-01  0.7392390E+11 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03  0.3293430E-06 -0.1108583E+02  0.1124740E+01 -0.5232385E-01  0.7392390E+11 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03  0.2889897E-06 -0.5279217E+01  0.8286774E+00 -0.4636362E-01  0.7392390E+11 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03  0.2460656E-06 -0.1141697E+01  0.5700036E+00 -0.3986101E-01  0.7392390E+11 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03  0.2025854E-06  0.1560826E+01  0.3510199E+00 -0.3313354E-01  0.7392390E+11 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03  0.1598653E-06  0.3070542E+01  0.1724315E+00 -0.2639592E-01  0.7392390E+11 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03  0.1186406E-06  0.3630005E+01  0.3392107E-01 -0.1977424E-01  0.7392390E+11 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03  0.7918363E-07  0.3477595E+01 -0.6536565E-01 -0.1332134E-01  0.7392390E+11 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03  0.4142021E-07  0.2845617E+01 -0.1264283E+00 -0.7032880E-02  0.7392390E+11 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03  0.5042558E-08  0.1960455E+01 -0.1501191E+00 -0.8640597E-03  0.7392390E+11 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03 -0.3038037E-07  0.1044187E+01 -0.1369518E+00  0.5253175E-02  0.7392390E+11 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03 -0.6529480E-07  0.3170339E+00 -0.8701562E-01  0.1139221E-01  0.7392390E+11 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03 -0.1000548E-06  0.0000000E+00  0.0000000E+00  0.1761300E-01  0.7392390E+11 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.3000000E+05  0.4628965E+00  0.2428048E+07  0.3000000E+05 -0.4255375E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
