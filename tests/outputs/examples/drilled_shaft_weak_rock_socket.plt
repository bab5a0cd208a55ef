    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.3000000E+03  0.1407112E+13                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.9380747E+10  0.9380747E+09  0.1000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1876149E+11  0.9380747E+09  0.2000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2814224E+11  0.9380747E+09  0.3000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.3752299E+11  0.9380747E+09  0.4000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.4690373E+11  0.9380747E+09  0.5000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.5628448E+11  0.9380747E+09  0.6000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.6566523E+11  0.9380747E+09  0.7000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.7504597E+11  0.9380747E+09  0.8000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.8442672E+11  0.9380747E+09  0.9000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.9380747E+11  0.9380747E+09  0.1000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1031882E+12  0.9380747E+09  0.1100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.1125690E+12  0.9380747E+09  0.1200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.1219497E+12  0.9380747E+09  0.1300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1313305E+12  0.9380747E+09  0.1400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1407112E+12  0.9380747E+09  0.1500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1500919E+12  0.9380747E+09  0.1600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1594727E+12  0.9380747E+09  0.1700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1688534E+12  0.9380747E+09  0.1800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1782342E+12  0.9380747E+09  0.1900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1876149E+12  0.9380747E+09  0.2000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1969957E+12  0.9380747E+09  0.2100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.2063764E+12  0.9380747E+09  0.2200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.2157572E+12  0.9380747E+09  0.2300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.2251379E+12  0.9380747E+09  0.2400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.2345187E+12  0.9380747E+09  0.2500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.2438994E+12  0.9380747E+09  0.2600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.2532802E+12  0.9380747E+09  0.2700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2626609E+12  0.9380747E+09  0.2800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2720417E+12  0.9380747E+09  0.2900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2814224E+12  0.9380747E+09  0.3000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2908032E+12  0.9380747E+09  0.3100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.3001839E+12  0.9380747E+09  0.3200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.3095646E+12  0.9380747E+09  0.3300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.3189454E+12  0.9380747E+09  0.3400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.3283261E+12  0.9380747E+09  0.3500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.3377069E+12  0.9380747E+09  0.3600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.3470876E+12  0.9380747E+09  0.3700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.3564684E+12  0.9380747E+09  0.3800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.3658491E+12  0.9380747E+09  0.3900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.3752299E+12  0.9380747E+09  0.4000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.3846106E+12  0.9380747E+09  0.4100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.3939914E+12  0.9380747E+09  0.4200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.4033721E+12  0.9380747E+09  0.4300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.4127529E+12  0.9380747E+09  0.4400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.4221336E+12  0.9380747E+09  0.4500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.4315144E+12  0.9380747E+09  0.4600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.4408951E+12  0.9380747E+09  0.4700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.4502758E+12  0.9380747E+09  0.4800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.4596566E+12  0.9380747E+09  0.4900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.4690373E+12  0.9380747E+09  0.5000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.4784181E+12  0.9380747E+09  0.5100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.4877988E+12  0.9380747E+09  0.5200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.4971796E+12  0.9380747E+09  0.5300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.5065603E+12  0.9380747E+09  0.5400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.5159411E+12  0.9380747E+09  0.5500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.5253218E+12  0.9380747E+09  0.5600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.5347026E+12  0.9380747E+09  0.5700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.5440833E+12  0.9380747E+09  0.5800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.5534641E+12  0.9380747E+09  0.5900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.5628448E+12  0.9380747E+09  0.6000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.5722256E+12  0.9380747E+09  0.6100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.5816063E+12  0.9380747E+09  0.6200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.5909870E+12  0.9380747E+09  0.6300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.6003678E+12  0.9380747E+09  0.6400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.6097485E+12  0.9380747E+09  0.6500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.6191293E+12  0.9380747E+09  0.6600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.6285100E+12  0.9380747E+09  0.6700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.6378908E+12  0.9380747E+09  0.6800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.6472715E+12  0.9380747E+09  0.6900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.6566523E+12  0.9380747E+09  0.7000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.6660330E+12  0.9380747E+09  0.7100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.6754138E+12  0.9380747E+09  0.7200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.6847945E+12  0.9380747E+09  0.7300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.6941753E+12  0.9380747E+09  0.7400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.7035560E+12  0.9380747E+09  0.7500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.7129368E+12  0.9380747E+09  0.7600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.7223175E+12  0.9380747E+09  0.7700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.7316983E+12  0.9380747E+09  0.7800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.7410790E+12  0.9380747E+09  0.7900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.7504597E+12  0.9380747E+09  0.8000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.7598405E+12  0.9380747E+09  0.8100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.7692212E+12  0.9380747E+09  0.8200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.7786020E+12  0.9380747E+09  0.8300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.7879827E+12  0.9380747E+09  0.8400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.7973635E+12  0.9380747E+09  0.8500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.8067442E+12  0.9380747E+09  0.8600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.8161250E+12  0.9380747E+09  0.8700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.8255057E+12  0.9380747E+09  0.8800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.8348865E+12  0.9380747E+09  0.8900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.8442672E+12  0.9380747E+09  0.9000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.8536480E+12  0.9380747E+09  0.9100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.8630287E+12  0.9380747E+09  0.9200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.8724095E+12  0.9380747E+09  0.9300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.8817902E+12  0.9380747E+09  0.9400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.8911709E+12  0.9380747E+09  0.9500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.9005517E+12  0.9380747E+09  0.9600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.9099324E+12  0.9380747E+09  0.9700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.9193132E+12  0.9380747E+09  0.9800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.9286939E+12  0.9380747E+09  0.9900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.9380747E+12  0.9380747E+09  0.1000000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.9474554E+12  0.9380747E+09  0.1010000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.9568362E+12  0.9380747E+09  0.1020000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.9662169E+12  0.9380747E+09  0.1030000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.9755977E+12  0.9380747E+09  0.1040000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.9849784E+12  0.9380747E+09  0.1050000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.9943592E+12  0.9380747E+09  0.1060000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1003740E+13  0.9380747E+09  0.1070000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1013121E+13  0.9380747E+09  0.1080000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1022501E+13  0.9380747E+09  0.1090000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1031882E+13  0.9380747E+09  0.1100000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1041263E+13  0.9380747E+09  0.1110000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1050644E+13  0.9380747E+09  0.1120000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1060024E+13  0.9380747E+09  0.1130000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1069405E+13  0.9380747E+09  0.1140000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1078786E+13  0.9380747E+09  0.1150000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1088167E+13  0.9380747E+09  0.1160000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1097547E+13  0.9380747E+09  0.1170000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1106928E+13  0.9380747E+09  0.1180000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1116309E+13  0.9380747E+09  0.1190000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1125690E+13  0.9380747E+09  0.1200000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1135070E+13  0.9380747E+09  0.1210000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.1144451E+13  0.9380747E+09  0.1220000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.1153832E+13  0.9380747E+09  0.1230000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.1163213E+13  0.9380747E+09  0.1240000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.1172593E+13  0.9380747E+09  0.1250000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.1181974E+13  0.9380747E+09  0.1260000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.1191355E+13  0.9380747E+09  0.1270000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.1200736E+13  0.9380747E+09  0.1280000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.1210116E+13  0.9380747E+09  0.1290000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.1219497E+13  0.9380747E+09  0.1300000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.1228878E+13  0.9380747E+09  0.1310000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.1238259E+13  0.9380747E+09  0.1320000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.1247639E+13  0.9380747E+09  0.1330000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.1257020E+13  0.9380747E+09  0.1340000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.1266401E+13  0.9380747E+09  0.1350000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1275782E+13  0.9380747E+09  0.1360000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1285162E+13  0.9380747E+09  0.1370000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.1294543E+13  0.9380747E+09  0.1380000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1303924E+13  0.9380747E+09  0.1390000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1313305E+13  0.9380747E+09  0.1400000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1322685E+13  0.9380747E+09  0.1410000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1332066E+13  0.9380747E+09  0.1420000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1341447E+13  0.9380747E+09  0.1430000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1350828E+13  0.9380747E+09  0.1440000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1360208E+13  0.9380747E+09  0.1450000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1369589E+13  0.9380747E+09  0.1460000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.1378970E+13  0.9380747E+09  0.1470000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.1388351E+13  0.9380747E+09  0.1480000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.1397731E+13  0.9380747E+09  0.1490000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.1407112E+13  0.9380747E+09  0.1500000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.2103225E+00  0.0000000E+00  0.1500000E+06  0.0000000E+00  0.9380747E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.3600000E+01  0.2034074E+00  0.5420745E+06  0.1498952E+06 -0.5821247E+02  0.9380747E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.7200000E+01  0.1964998E+00  0.1083392E+07  0.1495765E+06 -0.1188700E+03  0.9380747E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1080000E+02  0.1896072E+00  0.1623165E+07  0.1490363E+06 -0.1812459E+03  0.9380747E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.1440000E+02  0.1827370E+00  0.2160582E+07  0.1482837E+06 -0.2368272E+03  0.9380747E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.1758967E+00  0.2694921E+07  0.1473445E+06 -0.2849526E+03  0.9380747E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.2160000E+02  0.1690936E+00  0.3225556E+07  0.1462399E+06 -0.3287179E+03  0.9380747E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.2520000E+02  0.1623350E+00  0.3751917E+07  0.1449855E+06 -0.3681759E+03  0.9380747E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.2880000E+02  0.1556283E+00  0.4273491E+07  0.1435967E+06 -0.4033886E+03  0.9380747E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.3240000E+02  0.1489807E+00  0.4789820E+07  0.1420886E+06 -0.4344276E+03  0.9380747E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.1423992E+00  0.5300498E+07  0.1404762E+06 -0.4613733E+03  0.9380747E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.3960000E+02  0.1358909E+00  0.5805175E+07  0.1387739E+06 -0.4843152E+03  0.9380747E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.4320000E+02  0.1294629E+00  0.6303551E+07  0.1369961E+06 -0.5033516E+03  0.9380747E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.4680000E+02  0.1231219E+00  0.6795378E+07  0.1351566E+06 -0.5185894E+03  0.9380747E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.5040000E+02  0.1168748E+00  0.7280456E+07  0.1332689E+06 -0.5301440E+03  0.9380747E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.1107283E+00  0.7758632E+07  0.1313460E+06 -0.5381394E+03  0.9380747E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.5760000E+02  0.1046890E+00  0.8229803E+07  0.1294005E+06 -0.5427076E+03  0.9380747E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.6120000E+02  0.9876334E-01  0.8693905E+07  0.1274444E+06 -0.5439885E+03  0.9380747E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.6480000E+02  0.9295784E-01  0.9150922E+07  0.1254894E+06 -0.5421301E+03  0.9380747E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.6840000E+02  0.8727875E-01  0.9600875E+07  0.1235465E+06 -0.5372880E+03  0.9380747E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.8173231E-01  0.1004382E+08  0.1216260E+06 -0.5296254E+03  0.9380747E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.7560000E+02  0.7632463E-01  0.1047987E+08  0.1197379E+06 -0.5193128E+03  0.9380747E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.7920000E+02  0.7106173E-01  0.1090914E+08  0.1178914E+06 -0.5065280E+03  0.9380747E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.8280000E+02  0.6594955E-01  0.1133180E+08  0.1160951E+06 -0.4914560E+03  0.9380747E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.8640000E+02  0.6099392E-01  0.1174804E+08  0.1143567E+06 -0.4742887E+03  0.9380747E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.5620060E-01  0.1215809E+08  0.1126836E+06 -0.4552249E+03  0.9380747E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.9360000E+02  0.5157525E-01  0.1256219E+08  0.1110821E+06 -0.4344699E+03  0.9380747E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.9720000E+02  0.4712345E-01  0.1296061E+08  0.1095581E+06 -0.4122360E+03  0.9380747E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1008000E+03  0.4285071E-01  0.1335363E+08  0.1081163E+06 -0.3887417E+03  0.9380747E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1044000E+03  0.3876246E-01  0.1374155E+08  0.1067610E+06 -0.3642121E+03  0.9380747E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.3486406E-01  0.1412470E+08  0.1054954E+06 -0.3388786E+03  0.9380747E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1116000E+03  0.3116079E-01  0.1450340E+08  0.1043221E+06 -0.3129790E+03  0.9380747E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1152000E+03  0.2765790E-01  0.1487798E+08  0.1032426E+06 -0.2867571E+03  0.9380747E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1188000E+03  0.2436055E-01  0.1524879E+08  0.1022576E+06 -0.2604630E+03  0.9380747E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.1224000E+03  0.2127388E-01  0.1561615E+08  0.8681655E+05 -0.8317882E+04  0.9380747E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.1840295E-01  0.1587565E+08  0.5595629E+05 -0.8826705E+04  0.9380747E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.1296000E+03  0.1575135E-01  0.1602069E+08  0.2338724E+05 -0.9267211E+04  0.9380747E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.1332000E+03  0.1332108E-01  0.1604557E+08 -0.1063725E+05 -0.9635285E+04  0.9380747E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.1368000E+03  0.1111250E-01  0.1594550E+08 -0.4584817E+05 -0.9926339E+04  0.9380747E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.1404000E+03  0.9124206E-02  0.1571672E+08 -0.8195884E+05 -0.1013514E+05  0.9380747E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.7353049E-02  0.1535652E+08 -0.1186620E+06 -0.1025551E+05  0.9380747E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.1476000E+03  0.5794051E-02  0.1486335E+08 -0.1556257E+06 -0.1027988E+05  0.9380747E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.1512000E+03  0.4440398E-02  0.1423689E+08 -0.1924866E+06 -0.1019840E+05  0.9380747E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.1548000E+03  0.3283435E-02  0.1347820E+08 -0.2288390E+06 -0.9997365E+04  0.9380747E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.1584000E+03  0.2312681E-02  0.1258989E+08 -0.2642149E+06 -0.9655902E+04  0.9380747E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.1515862E-02  0.1157638E+08 -0.2980440E+06 -0.9138032E+04  0.9380747E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.1656000E+03  0.8789776E-03  0.1044440E+08 -0.3295580E+06 -0.8369774E+04  0.9380747E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.1692000E+03  0.3863880E-03  0.9203904E+07 -0.3574821E+06 -0.7143623E+04  0.9380747E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.1728000E+03  0.2095527E-04  0.7870788E+07 -0.3713393E+06 -0.5548025E+03  0.9380747E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.1764000E+03 -0.2357384E-03  0.6530448E+07 -0.3605937E+06  0.6524583E+04  0.9380747E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.1800000E+03 -0.4022104E-03  0.5274640E+07 -0.3341454E+06  0.8168893E+04  0.9380747E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.1836000E+03 -0.4958105E-03  0.4124679E+07 -0.3033188E+06  0.8957015E+04  0.9380747E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.1872000E+03 -0.5324260E-03  0.3090784E+07 -0.2701441E+06  0.9473363E+04  0.9380747E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.1908000E+03 -0.5263406E-03  0.2179650E+07 -0.2354500E+06  0.9801163E+04  0.9380747E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.1944000E+03 -0.4901422E-03  0.1395531E+07 -0.1998478E+06  0.9977791E+04  0.9380747E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.1980000E+03 -0.4346638E-03  0.7407185E+06 -0.1638464E+06  0.1002300E+05  0.9380747E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.2016000E+03 -0.3689520E-03  0.2158007E+06 -0.1278978E+06  0.9948436E+04  0.9380747E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.2052000E+03 -0.3002588E-03 -0.1801862E+06 -0.9241995E+05  0.9761497E+04  0.9380747E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.2088000E+03 -0.2340549E-03 -0.4496634E+06 -0.5844294E+05  0.9114619E+04  0.9380747E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.2124000E+03 -0.1740634E-03 -0.6010132E+06 -0.2942764E+05  0.7004989E+04  0.9380747E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.1223752E-03 -0.6615759E+06 -0.7664993E+04  0.5085371E+04  0.9380747E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.2196000E+03 -0.7982706E-04 -0.6562294E+06  0.7649647E+04  0.3422763E+04  0.9380747E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.2232000E+03 -0.4634505E-04 -0.6065212E+06  0.1749857E+05  0.2048863E+04  0.9380747E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.2268000E+03 -0.2124245E-04 -0.5302573E+06  0.2292822E+05  0.9676052E+03  0.9380747E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.2304000E+03 -0.3465631E-05 -0.4414509E+06  0.2496249E+05  0.1625458E+03  0.9380747E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.2340000E+03  0.8212305E-05 -0.3505362E+06  0.2454163E+05 -0.3963578E+03  0.9380747E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.2376000E+03  0.1504740E-04 -0.2647568E+06  0.2248379E+05 -0.7468859E+03  0.9380747E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.2412000E+03  0.1822473E-04 -0.1886559E+06  0.1946580E+05 -0.9297753E+03  0.9380747E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.2448000E+03  0.1879569E-04 -0.1246042E+06  0.1601909E+05 -0.9850611E+03  0.9380747E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.2484000E+03  0.1764517E-04 -0.7331830E+05  0.1253689E+05 -0.9494963E+03  0.9380747E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.2520000E+03  0.1548172E-04 -0.3433759E+05  0.9288912E+04 -0.8549349E+03  0.9380747E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.2556000E+03  0.1284388E-04 -0.6436697E+04  0.6440480E+04 -0.7275271E+03  0.9380747E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.2592000E+03  0.1011711E-04  0.1203547E+05  0.4073330E+04 -0.5875567E+03  0.9380747E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.2628000E+03  0.7556616E-05  0.2289286E+05  0.2206180E+04 -0.4497488E+03  0.9380747E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.2664000E+03  0.5312401E-05  0.2792141E+05  0.8212990E+03 -0.3196294E+03  0.9380747E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.2700000E+03  0.3453935E-05  0.2880745E+05 -0.1296494E+03 -0.2086752E+03  0.9380747E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.2736000E+03  0.1993459E-05  0.2698893E+05 -0.7229505E+03 -0.1209365E+03  0.9380747E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.2772000E+03  0.9058495E-06  0.2360297E+05 -0.1039963E+04 -0.5518133E+02  0.9380747E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.2808000E+03  0.1443276E-06  0.1950175E+05 -0.1155179E+04 -0.8828039E+01  0.9380747E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.2844000E+03 -0.3477671E-06  0.1528605E+05 -0.1132624E+04  0.2135870E+02  0.9380747E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.6286770E-06  0.1134709E+05 -0.1024395E+04  0.3876841E+02  0.9380747E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.2916000E+03 -0.7528207E-06  0.7910525E+04 -0.8707104E+03  0.4661215E+02  0.9380747E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.2952000E+03 -0.7676764E-06  0.5078019E+04 -0.7009056E+03  0.4772388E+02  0.9380747E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.2988000E+03 -0.7123765E-06  0.2863993E+04 -0.5349671E+03  0.4446417E+02  0.9380747E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.3024000E+03 -0.6175090E-06  0.1226210E+04 -0.3852766E+03  0.3869723E+02  0.9380747E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.5057008E-06  0.8993938E+02 -0.2583509E+03  0.3181701E+02  0.9380747E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.3096000E+03 -0.3926501E-06 -0.6339836E+03 -0.1564360E+03  0.2480240E+02  0.9380747E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.3132000E+03 -0.2883581E-06 -0.1036465E+04 -0.7887559E+02  0.1828671E+02  0.9380747E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.3168000E+03 -0.1983855E-06 -0.1201946E+04 -0.2322453E+02  0.1263054E+02  0.9380747E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.3204000E+03 -0.1250184E-06 -0.1203731E+04  0.1389381E+02  0.7990759E+01  0.9380747E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.6828146E-07 -0.1101950E+04  0.3616368E+02  0.4381394E+01  0.9380747E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.3276000E+03 -0.2676855E-07 -0.9433815E+03  0.4715401E+02  0.1724341E+01  0.9380747E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.3312000E+03  0.1711043E-08 -0.7624619E+03  0.5005865E+02 -0.1106475E+00  0.9380747E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.3348000E+03  0.1965682E-07 -0.5829732E+03  0.4756259E+02 -0.1276055E+01  0.9380747E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.3384000E+03  0.2954851E-07 -0.4200196E+03  0.4179965E+02 -0.1925578E+01  0.9380747E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.3420000E+03  0.3363741E-07 -0.2820199E+03  0.3437280E+02 -0.2200447E+01  0.9380747E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.3456000E+03  0.3383005E-07 -0.1725367E+03  0.2641329E+02 -0.2221507E+01  0.9380747E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.3492000E+03  0.3163901E-07 -0.9184361E+02  0.1866061E+02 -0.2085538E+01  0.9380747E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.3528000E+03  0.2817910E-07 -0.3817868E+02  0.1155051E+02 -0.1864517E+01  0.9380747E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.3564000E+03  0.2419173E-07 -0.8677722E+01  0.5302257E+01 -0.1606734E+01  0.9380747E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.3600000E+03  0.2008447E-07  0.0000000E+00  0.0000000E+00 -0.1338964E+01  0.9380747E+12 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.1500000E+06  0.2103225E+00  0.1604557E+08 -0.3713393E+06 -0.1920852E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
